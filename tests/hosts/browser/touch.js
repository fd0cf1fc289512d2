// The touch strip in the page, on a tablet (1024x768, touch): each of its
// keys reaches the game as the key it names (the program takes the input of
// the key's place, with Alt held for the parent's Alt-M and Alt-S, and each
// one closes the exit prompt it is struck at); Alt-S shows the sound switched,
// Alt-M opens the text menu and goes back, F2 there starts its options again;
// ESC and the strip's Y at the picture menu leave for the goodbye screen.
// Every strip key is at least 44x44 CSS px and nothing covers the picture;
// below it on the tablet and on a phone held upright, beside it on a phone
// held sideways (844x390), where the picture takes the stage's full height.
// Screenshots of the layouts go to the folder of $MIRABOO_TOUCH_SHOTS when set.
//   node touch.js
"use strict";
const path = require("path");
const lib = require("./lib");

// Each strip key: its data-code, and the input the program takes from it:
// [kind 1 (a key down), scan code, grey, held (8: Alt), the character typed].
const keys = [
  ...[..."1234567890"].map((d, i) => [`Digit${d}`, [1, 2 + i, 0, 0, d.charCodeAt(0)]]),
  ["KeyN", [1, 0x31, 0, 0, 110]],
  ["ArrowLeft", [1, 0x4b, 1, 0, 0]], ["ArrowUp", [1, 0x48, 1, 0, 0]],
  ["ArrowDown", [1, 0x50, 1, 0, 0]], ["ArrowRight", [1, 0x4d, 1, 0, 0]],
  ["Space", [1, 0x39, 0, 0, 32]], ["Enter", [1, 0x1c, 0, 0, 0]], ["F1", [1, 0x3b, 0, 0, 0]],
  ["KeyM", [1, 0x32, 0, 8, 109], [3, 0, 0, 0, 0]], ["KeyS", [1, 0x1f, 0, 8, 115], [3, 0, 0, 0, 0]],
  ["F2", [1, 0x3c, 0, 0, 0]],
];
const ESC = [1, 0x01, 0, 0, 0], Y = [1, 0x15, 0, 0, 121];

const key = (code) => `#strip button[data-code="${code}"]`;

// The inputs the program took since it was last asked.
const taken = (page) => page.evaluate(() => window.miraboo.takenInputs());

// Taps the strip's key of code and waits until the program took the inputs
// expected of it (the first of them, when first: a key with Alt is let go
// while the game is busy with it); resolves with a function that waits for
// them all.
async function strike(page, code, expected, first = true) {
  await taken(page);
  await page.tap(key(code));
  const got = [];
  const wait = async (n) => {
    const want = JSON.stringify(expected.slice(0, n));
    await lib.waitFor(async () => {
      got.push(...(await taken(page)));
      return JSON.stringify(got.slice(0, n)) === want;
    }, lib.screen_ms, () => `the program to take ${want} from the strip's ${code} (it took ${JSON.stringify(got)})`);
    lib.check(got.length <= expected.length, `the program took ${JSON.stringify(got)} from the strip's ${code}`);
  };
  await wait(first ? 1 : expected.length);
  return () => wait(expected.length);
}

// The screen's foot, where the sound switch is told: its RGBA bytes, base64.
function foot(page) {
  return page.evaluate(() => {
    const c = window.miraboo.screenPixels();
    const rows = c.data.subarray(190 * c.width * 4);
    let bin = "";
    for (let j = 0; j < rows.length; j += 0x8000) bin += String.fromCharCode.apply(null, rows.subarray(j, j + 0x8000));
    return btoa(bin);
  });
}
// How many pixels differ between two feet.
function changed(a, b) {
  const x = Buffer.from(a, "base64"), y = Buffer.from(b, "base64");
  let n = 0;
  for (let o = 0; o < x.length; o += 4) if (x.compare(y, o, o + 3, o, o + 3) !== 0) ++n;
  return n;
}

// The rectangles (CSS px) of the picture, the stage, the strip's shown keys
// and the page's other shown buttons.
function rects(page) {
  return page.evaluate(() => {
    const r = (e) => { const b = e.getBoundingClientRect(); return { x: b.x, y: b.y, w: b.width, h: b.height }; };
    const shown = (e) => e.getClientRects().length > 0;
    return {
      picture: r(document.getElementById("screen")),
      stage: r(document.getElementById("stage")),
      keys: [...document.querySelectorAll("#strip button")].filter(shown).map((e) => ({ name: e.textContent, ...r(e) })),
      others: [...document.querySelectorAll("body > button")].filter(shown).map((e) => ({ name: e.id, ...r(e) })),
    };
  });
}

const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

// Checks the layout as it is and with the parent's row shown: every strip
// key shown (21, then 24) big enough, no key or button on the picture;
// where = "below" or "beside" the picture the keys stand. Saves screenshots
// as NAME.png and NAME-parent.png when asked to. Resolves with the
// rectangles of the second.
async function checkLayouts(page, name, where) {
  lib.check(!(await page.isVisible("#parent-keys")), `${name}: the parent's keys shown before the parent key was tapped`);
  await checkLayout(page, name, where, 21);
  await page.tap("#parent");
  await lib.waitFor(() => page.isVisible("#parent-keys"), lib.screen_ms, `${name}: the parent's keys after the parent key`);
  return checkLayout(page, `${name}-parent`, where, 24);
}
async function checkLayout(page, name, where, count) {
  const r = await rects(page);
  lib.check(r.keys.length === count, `${name}: ${r.keys.length} strip keys shown, not ${count}`);
  for (const k of r.keys) {
    lib.check(k.w >= 44 && k.h >= 44, `${name}: the strip's ${k.name} is ${k.w}x${k.h} CSS px`);
    lib.check(!overlaps(k, r.picture), `${name}: the strip's ${k.name} ${JSON.stringify(k)} covers the picture ${JSON.stringify(r.picture)}`);
    if (where === "below")
      lib.check(k.y >= r.picture.y + r.picture.h, `${name}: the strip's ${k.name} is not below the picture`);
    else
      lib.check(k.x + k.w <= r.picture.x || k.x >= r.picture.x + r.picture.w,
                `${name}: the strip's ${k.name} is not beside the picture`);
  }
  for (const b of r.others)
    lib.check(!overlaps(b, r.picture), `${name}: the ${b.name} button ${JSON.stringify(b)} covers the picture ${JSON.stringify(r.picture)}`);
  lib.check(r.picture.x >= r.stage.x - 1 && r.picture.y >= r.stage.y - 1 &&
            r.picture.x + r.picture.w <= r.stage.x + r.stage.w + 1 && r.picture.y + r.picture.h <= r.stage.y + r.stage.h + 1,
            `${name}: the picture ${JSON.stringify(r.picture)} is not within the stage ${JSON.stringify(r.stage)}`);
  if (process.env.MIRABOO_TOUCH_SHOTS)
    await page.screenshot({ path: path.join(process.env.MIRABOO_TOUCH_SHOTS, `${name}.png`) });
  return r;
}

// A page in a touch device's viewport, started by a tap, at the title.
async function started(browser, url, width, height) {
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e.stack || e)));
  await page.goto(`${url}?clock=${lib.clock}`);
  await page.tap("#start");
  await lib.waitFor(async () => !(await page.isVisible("#start")), lib.screen_ms, "the start screen to go after a tap");
  await lib.shows(page, (c) => c.blue > 5000, "the title screen (blue)");
  lib.check(await page.isVisible("#strip"), "no touch strip on a touch device");
  return { context, page, errors };
}

lib.main("touch", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    // The phone held sideways: the picture the stage's full height, keys beside it.
    {
      const { context, page, errors } = await started(browser, server.url, 844, 390);
      const r = await checkLayouts(page, "phone-landscape", "beside");
      lib.check(Math.abs(r.picture.h - r.stage.h) <= 2 && r.stage.h >= 388,
                `the picture is ${r.picture.h} px high in a stage of ${r.stage.h} px`);
      lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
      await context.close();
    }
    // The phone held upright: the keys below the picture.
    {
      const { context, page, errors } = await started(browser, server.url, 390, 844);
      await checkLayouts(page, "phone-portrait", "below");
      lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
      await context.close();
    }

    // The tablet: the layout, then every key played.
    const { context, page, errors } = await started(browser, server.url, 1024, 768);
    await checkLayouts(page, "tablet", "below");
    await strike(page, "Space", [[1, 0x39, 0, 0, 32]]);
    const menu = await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu (light green)");
    const prompt = (c) => c.lightgreen > 5000 && c.blue > menu.blue + 300;

    // Each key closes the exit prompt ESC opened (N, as asked; any other key
    // as the prompt takes it) after the program took it.
    for (const [code, ...expected] of keys) {
      await strike(page, "Escape", [ESC]);
      await lib.shows(page, prompt, `the exit prompt after the strip's ESC (for ${code})`);
      const all = await strike(page, code, expected);
      await lib.shows(page, (c) => c.lightgreen > 5000 && c.blue < menu.blue + 300,
                      `the exit prompt to close after the strip's ${code}`);
      await all();
    }

    // Alt-S at the picture menu tells the sound switched at the screen's foot.
    const before = await foot(page);
    const all = await strike(page, "KeyS", [[1, 0x1f, 0, 8, 115], [3, 0, 0, 0, 0]]);
    await lib.waitFor(async () => changed(await foot(page), before) > 100, lib.screen_ms,
                      "the sound switch told at the foot of the picture menu after Alt-S");
    await lib.waitFor(async () => changed(await foot(page), before) === 0, lib.screen_ms,
                      "the picture menu's foot again after the sound switch was told");
    await all();

    // Alt-M: the text menu; Enter opens its next window, F2 starts again.
    const opened = await strike(page, "KeyM", [[1, 0x32, 0, 8, 109], [3, 0, 0, 0, 0]]);
    // The text menu's first window is drawn at once, mostly in light red.
    const lightRed = (shot) => {
      let n = 0;
      for (let o = 0; o < shot.data.length; o += 4)
        if (shot.data[o] === 0xff && shot.data[o + 1] === 0x55 && shot.data[o + 2] === 0x55) ++n;
      return n;
    };
    const text = await lib.waitFor(async () => {
      const now = await lib.screen(page);
      return lightRed(now) > 20000 && now;
    }, lib.screen_ms, "the text menu (light red) after Alt-M");
    await opened();
    await strike(page, "Enter", [[1, 0x1c, 0, 0, 0]]);
    await lib.waitFor(async () => !(await lib.screen(page)).data.equals(text.data), lib.screen_ms,
                      "the text menu's next window after Enter");
    await strike(page, "F2", [[1, 0x3c, 0, 0, 0]]);
    await lib.waitFor(async () => (await lib.screen(page)).data.equals(text.data), lib.screen_ms,
                      "the text menu's first window again after F2");
    const back = await strike(page, "KeyM", [[1, 0x32, 0, 8, 109], [3, 0, 0, 0, 0]]);
    await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu after Alt-M in the text menu");
    await back();

    // ESC, then the strip's Y: the goodbye screen.
    await strike(page, "Escape", [ESC]);
    await lib.shows(page, prompt, "the exit prompt after the strip's ESC");
    await strike(page, "KeyY", [Y]);
    await lib.waitFor(() => page.isVisible("#goodbye"), lib.screen_ms, "the goodbye screen after the strip's Y");
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});
