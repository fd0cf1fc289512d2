// A person's path through the page, in real time: a key at the start screen,
// the title, Space, EQUATION from the picture menu, a problem answered; the
// text menu's options, kept across a reload; "Y" at the exit prompt and the
// goodbye screen. The calendar is pinned (?clock), so the problems are known:
// the native headless game with the same clock finds each one's answer.
//   node person.js NATIVE_EXECUTABLE
"use strict";
const fs = require("fs");
const path = require("path");
const lib = require("./lib");
const { PNG } = lib.driver("pngjs");

const native = process.argv[2] && path.resolve(process.argv[2]);
const clock = lib.clock;
// The equation's row on EGA's 640x200 screen: the numbers, the signs, the "?".
const row = [120, 190];
const rowBox = [0, row[0], 640, row[1]];
// EQUATION's objects animate for some 20 s between two problems.
const screen_ms = lib.screen_ms, problem_ms = 60000;

// True when two 640-wide screens (RGBA) show the same colours in the row.
function sameRow(a, b) {
  if (a.width !== b.width || a.height !== b.height) return false;
  for (let o = row[0] * a.width * 4; o < row[1] * a.width * 4; o += 4)
    if (a.data[o] !== b.data[o] || a.data[o + 1] !== b.data[o + 1] || a.data[o + 2] !== b.data[o + 2])
      return false;
  return true;
}

// The problems EQUATION can open with when Space chooses it from the picture
// menu, depending on how far the arrow went (addition in the first half of
// its row, subtraction in the second): for each, the screen while the "?"
// waits and the digit that answers it, found natively by typing each digit
// at that moment: a first wrong try draws nothing, the right digit replaces
// the "?".
function firstProblems() {
  const dir = lib.tempDir();
  try {
    const shot = (keys, ms, name) => {
      const file = path.join(dir, name);
      const status = lib.runNative(native, ["--headless", `--clock=${clock}`, `--keys=${keys}`,
                                            `--shot=${ms}:${file}`, `--until=${ms + 1}`], dir);
      lib.check(status === 124, `the native game ended with status ${status}`);
      return PNG.sync.read(fs.readFileSync(file));
    };
    return [["addition", 1500], ["subtraction", 3500]].map(([name, after_ms]) => {
      const keys = `@1500 space +${after_ms} space`;
      const asked_ms = 1500 + after_ms + 7000;
      const waiting = shot(keys, asked_ms, `${name}.png`);
      const answers = [...Array(10).keys()].filter(
        (d) => !sameRow(waiting, shot(`${keys} @${asked_ms} ${d}`, asked_ms + 600, `${name}-${d}.png`)));
      lib.check(answers.length === 1,
                `natively, ${name}'s first problem at ${asked_ms} ms is answered by ${JSON.stringify(answers)}`);
      return { name, waiting, answer: String(answers[0]) };
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

lib.main("person", async () => {
  lib.check(native && fs.existsSync(native), "usage: node person.js NATIVE_EXECUTABLE");
  const problems = firstProblems();
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    const colours = (box) => lib.colours(page, box);
    const shows = (test, what) => lib.shows(page, test, what);
    await page.goto(`${server.url}?clock=${clock}`);
    lib.check(await page.isVisible("#start"), "no start screen");
    await page.keyboard.press("x");
    await lib.waitFor(async () => !(await page.isVisible("#start")), screen_ms,
                      "the start screen to go after a key");
    await shows((c) => c.blue > 5000, "the title screen (blue)");

    await page.keyboard.press("Space");
    const menu = await shows((c) => c.lightgreen > 5000, "the picture menu (light green)");
    await page.keyboard.press("Space");  // the arrow starts at EQUATION
    await shows((c) => c.lightgreen < menu.lightgreen / 2, "EQUATION to start");
    const problem = await lib.waitFor(async () => {
      const now = await lib.screen(page);
      return problems.find((p) => sameRow(now, p.waiting));
    }, problem_ms, `the "?" of the first problem of ${problems.map((p) => p.name).join(" or ")}`, 100);
    await page.keyboard.press(problem.answer);
    await lib.waitFor(async () => (await colours(rowBox)).yellow === 0, screen_ms,
                      `the "?" to go after ${problem.answer}, the answer to ${problem.name}'s first problem`);
    await lib.waitFor(async () => (await lib.storedSettings(page)) !== null, screen_ms,
                      "the settings stored when the game was chosen");
    // Esc is heard while the next problem waits for its answer (the objects'
    // drawing empties the keyboard before).
    await lib.waitFor(async () => (await colours(rowBox)).yellow > 100, problem_ms,
                      `the "?" of the second problem of ${problem.name}`);
    await page.keyboard.press("Escape");
    await shows((c) => c.lightgreen > 5000, "the picture menu after Esc in EQUATION");

    // The text menu: EQUATIONS with the options Enter gives (highest number 6).
    await page.keyboard.press("Alt+KeyM");
    await shows((c) => c.lightgreen < menu.lightgreen / 2, "the text menu after Alt-M");
    for (let i = 0; i < 4; ++i) await page.keyboard.press("Enter");
    const stored = await lib.waitFor(async () => {
      const s = await lib.storedSettings(page);
      return s && s[3] === 6 && s;
    }, screen_ms, "the text menu's options (EQUATIONS, highest number 6) stored");

    await page.reload();
    await page.keyboard.press("x");
    await lib.waitFor(async () => !(await page.isVisible("#start")), screen_ms,
                      "the start screen to go after a key, after a reload");
    const kept = await page.evaluate(() => Array.from(FS.readFile("miraboo.dat")));
    lib.check(JSON.stringify(kept) === JSON.stringify(stored),
              `after a reload the game has ${JSON.stringify(kept)}, not ${JSON.stringify(stored)}`);

    await shows((c) => c.blue > 5000, "the title screen after a reload");
    await page.keyboard.press("Space");
    await shows((c) => c.lightgreen > 5000, "the picture menu after a reload");
    await page.keyboard.press("Escape");
    await shows((c) => c.lightgreen > 5000 && c.blue > 300, "the exit prompt on the picture menu");
    await page.keyboard.press("y");
    await lib.waitFor(() => page.isVisible("#goodbye"), screen_ms,
                      "the goodbye screen after Y at the exit prompt");
    lib.check(await page.isVisible("#again"), "no play again button");
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});
