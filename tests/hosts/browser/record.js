// A session recorded in the page (?record) replays natively exactly: keys
// typed at uneven moments through a game, the text menu (which stores the
// settings file) and "Y" at the exit prompt; the replay file downloaded from
// the goodbye screen, run by the native game headless, ends on the screen
// the page showed when Y came and leaves the same settings file.
//   node record.js NATIVE_EXECUTABLE
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { PNG } = require("pngjs");
const lib = require("./lib");

const native = process.argv[2] && path.resolve(process.argv[2]);
const clock = 1700000000;
// The pauses before the keys, in turn: uneven, none a multiple of a tick.
const pauses_ms = [0, 130, 470, 35, 260, 710, 90, 333, 15, 580, 205, 60, 415];
let next_pause = 0;

// Pixels of one colour (0xRRGGBB) on the page's screen in a box [x0, y0, x1, y1].
function count(page, rgb, box) {
  return page.evaluate(([rgb, box]) => {
    const c = window.miraboo.screenPixels();
    let n = 0;
    for (let y = box[1]; y < Math.min(box[3], c.height); ++y)
      for (let x = box[0]; x < Math.min(box[2], c.width); ++x) {
        const o = (y * c.width + x) * 4;
        if (((c.data[o] << 16) | (c.data[o + 1] << 8) | c.data[o + 2]) === rgb) ++n;
      }
    return n;
  }, [rgb, box]);
}

// Resolves once test() gives something true; fails after deadline_ms.
function until(page, what, test, deadline_ms = 15000) {
  return lib.waitFor(test, deadline_ms, what, 40);
}

async function press(page, key) {
  await page.waitForTimeout(pauses_ms[next_pause++ % pauses_ms.length]);
  await page.keyboard.press(key);
}

// A key that a screen still drawing may drop (the title empties the key
// buffer once drawn): pressed again until the screen it leads to shows.
async function pressUntil(page, key, what, test) {
  for (let tries = 0; tries < 4; ++tries) {
    await press(page, key);
    try {
      return await until(page, what, test, 4000);
    } catch (err) { /* pressed too soon: again */ }
  }
  throw new Error(`no ${what} after ${key}`);
}

const screen = [0, 0, 640, 200];
const question = [500, 120, 600, 190];  // EQUATION's "?"
const isTitle = async (page) => (await count(page, 0x0000aa, screen)) > 5000;
const isPictureMenu = async (page) => (await count(page, 0x55ff55, screen)) > 5000;
const isEquation = async (page) =>
  (await count(page, 0x55ff55, screen)) < 2500 && (await count(page, 0xffff55, question)) > 100;
const isExitPrompt = async (page) => (await count(page, 0xffffff, [200, 40, 440, 100])) > 1500;

async function settings(page) {
  return page.evaluate(() => { try { return Array.from(FS.readFile("miraboo.dat")); } catch (e) { return null; } });
}

lib.main("record", async () => {
  lib.check(native && fs.existsSync(native), "usage: node record.js NATIVE_EXECUTABLE");
  const server = await lib.serve();
  const browser = await lib.launch();
  const dir = lib.tempDir();
  try {
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto(`${server.url}?record&clock=${clock}`);
    await press(page, "x");
    await until(page, "title", () => isTitle(page));
    await pressUntil(page, "Space", "picture menu", () => isPictureMenu(page));

    // EQUATION (the arrow starts there): a problem answered, one digit at a time.
    await press(page, "Space");
    await until(page, "EQUATION", () => isEquation(page));
    let answered = false;
    for (const d of "0123456789") {
      await press(page, d);
      try {
        await until(page, "answer", async () => (await count(page, 0xffff55, question)) === 0, 1500);
        answered = true;
        break;
      } catch (err) { /* wrong: the next digit */ }
    }
    lib.check(answered, "no digit answered the problem");
    await pressUntil(page, "Escape", "picture menu after the game", () => isPictureMenu(page));

    // The text menu: EQUATIONS with the options Enter gives, stored.
    await press(page, "Alt+KeyM");
    await until(page, "text menu", async () => (await count(page, 0xff5555, [20, 35, 300, 125])) > 15000);
    const panels = [[0x55ffff, [130, 50, 400, 140], 12000], [0xff55ff, [240, 65, 500, 150], 15000],
                    [0xffff55, [355, 80, 600, 155], 10000]];
    for (const [rgb, box, least] of panels) {
      await press(page, "Enter");
      await until(page, "the next panel", async () => (await count(page, rgb, box)) > least);
    }
    await press(page, "Enter");
    const stored = await until(page, "stored settings", async () => {
      const s = await settings(page);
      return s && s[3] === 6 ? s : null;
    });
    await until(page, "EQUATION from the text menu", () => isEquation(page));
    await press(page, "Escape");
    await until(page, "picture menu after the second game", () => isPictureMenu(page));

    // The exit prompt: the screen it shows, once the page has painted it all
    // (the program waits for the key), then Y.
    await press(page, "Escape");
    await until(page, "exit prompt", () => isExitPrompt(page));
    const shown = await until(page, "a steady exit prompt", async () => {
      const a = await page.evaluate(() => Array.from(window.miraboo.screenPixels().data));
      await page.waitForTimeout(250);
      const b = await page.evaluate(() => Array.from(window.miraboo.screenPixels().data));
      return a.length === b.length && a.every((v, i) => v === b[i]) ? b : null;
    });
    const size = await page.evaluate(() => [window.miraboo.screenPixels().width, window.miraboo.screenPixels().height]);
    await press(page, "y");
    await until(page, "goodbye screen", () => page.isVisible("#goodbye"));
    const kept = await settings(page);
    lib.check(JSON.stringify(kept) === JSON.stringify(stored), "the settings changed after the text menu");

    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#goodbye-replay")]);
    lib.check(download.suggestedFilename() === "miraboo-session.txt",
              `the replay downloads as ${download.suggestedFilename()}`);
    const replay = path.join(dir, "session.txt");
    await download.saveAs(replay);
    const lines = fs.readFileSync(replay, "utf8").trim().split("\n");
    lib.check(/^@\d+ exit$/.test(lines[lines.length - 1]), `the replay ends with: ${lines[lines.length - 1]}`);
    const y = lines[lines.length - 2].match(/^@(\d+) (y|key:15\b.*)$/);
    lib.check(y, `the last input is not Y: ${lines[lines.length - 2]}`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);

    // Natively: the screen when Y came (the shot at its time runs before the
    // program sees it) and the settings file.
    let status = 0;
    try {
      execFileSync(native, ["--headless", `--replay=${replay}`, `--shot=${y[1]}:end.png`],
                   { cwd: dir, stdio: ["ignore", "ignore", "inherit"] });
    } catch (err) {
      status = err.status;
    }
    lib.check(status === 0, `the native replay ended with status ${status}`);
    const png = PNG.sync.read(fs.readFileSync(path.join(dir, "end.png")));
    lib.check(png.width === size[0] && png.height === size[1],
              `the page's screen is ${size}, the native ${png.width}x${png.height}`);
    for (let i = 0; i < png.width * png.height; ++i) {
      const o = i * 4;
      if (png.data[o] !== shown[o] || png.data[o + 1] !== shown[o + 1] || png.data[o + 2] !== shown[o + 2])
        throw new Error(`pixel (${i % png.width}, ${Math.floor(i / png.width)}) differs at the exit prompt`);
    }
    const nativeSettings = Array.from(fs.readFileSync(path.join(dir, "miraboo.dat")));
    lib.check(JSON.stringify(nativeSettings) === JSON.stringify(kept),
              `settings: page ${JSON.stringify(kept)}, native ${JSON.stringify(nativeSettings)}`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
