// Two tabs of the page in one browser: both started, tab A stores EQUATION's
// options from the text menu, then tab B (which read the settings file before
// A's store) stores CONSTRUCT's. The stored file keeps both rows, as the
// native game does when the two are played one after the other in one
// folder, and each tab's in-memory file holds it too. A player added in one
// tab's start screen shows in another's.
//   node tabs.js NATIVE_EXECUTABLE
"use strict";
const fs = require("fs");
const path = require("path");
const lib = require("./lib");

const native = process.argv[2] && path.resolve(process.argv[2]);
// The text menu from the title: its first game (EQUATION) or, with Space, its
// second (CONSTRUCT), each with the options Enter gives.
const games = [
  { name: "EQUATION", native: "", keys: [] },
  { name: "CONSTRUCT", native: "+1000 space", keys: ["Space"] },
];

// The file the native game stores after A's game and then B's in one folder.
function nativeStored() {
  const dir = lib.tempDir();
  try {
    for (const game of games) {
      const keys = `@1500 space +1500 alt-m +1500 ${game.native} +1000 enter +1000 enter +1000 enter +1000 enter`;
      const status = lib.runNative(native, ["--headless", `--clock=${lib.clock}`, `--keys=${keys}`,
                                            "--until=12000"], dir);
      lib.check(status === 124, `the native game ended with status ${status}`);
    }
    return Array.from(fs.readFileSync(path.join(dir, "miraboo.dat")));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The tab's in-memory settings file (null: none).
function tabFile(page) {
  return page.evaluate(() => FS.analyzePath("/miraboo.dat").exists ? Array.from(FS.readFile("/miraboo.dat")) : null);
}

// From the start screen to the picture menu: its colour counts.
async function pictureMenu(page, tab) {
  await page.keyboard.press("x");
  await lib.shows(page, (c) => c.blue > 5000, `tab ${tab}'s title screen`);
  await page.keyboard.press("Space");
  return lib.shows(page, (c) => c.lightgreen > 5000, `tab ${tab}'s picture menu`);
}

// The text menu's options of a game set in the tab.
async function textMenu(page, tab, menu, game) {
  await page.keyboard.press("Alt+KeyM");
  await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2, `tab ${tab}'s text menu`);
  for (const key of game.keys) await page.keyboard.press(key);
  for (let i = 0; i < 4; ++i) await page.keyboard.press("Enter");
}

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

lib.main("tabs", async () => {
  lib.check(native && fs.existsSync(native), "usage: node tabs.js NATIVE_EXECUTABLE");
  const want = nativeStored();
  lib.check(!same(want.slice(0, 4), [1, 1, 1, 1]) && !same(want.slice(4, 8), [1, 1, 1, 1]),
            `natively both games' rows are stored: ${JSON.stringify(want)}`);
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const context = await browser.newContext();
    const errors = [];
    const a = await context.newPage(), b = await context.newPage();
    for (const page of [a, b]) {
      page.on("pageerror", (e) => errors.push(String(e)));
      await page.goto(`${server.url}?clock=${lib.clock}`);
    }
    const menuA = await pictureMenu(a, "A"), menuB = await pictureMenu(b, "B");
    lib.check((await tabFile(b)) === null, "tab B started with a settings file already");

    await textMenu(a, "A", menuA, games[0]);
    let got = null;
    await lib.waitFor(async () => (got = await lib.storedSettings(a)) && same(got.slice(0, 4), want.slice(0, 4)),
                      lib.screen_ms, () => `tab A's ${games[0].name} row stored; the storage holds ${JSON.stringify(got)}`);
    const afterA = got;
    await lib.waitFor(async () => same(got = await tabFile(b), afterA), lib.screen_ms,
                      () => `tab A's store in tab B's files, ${JSON.stringify(afterA)}; B has ${JSON.stringify(got)}`);

    await textMenu(b, "B", menuB, games[1]);
    await lib.waitFor(async () => same(got = await lib.storedSettings(b), want), lib.screen_ms,
                      () => `both tabs' rows stored, ${JSON.stringify(want)}; the storage holds ${JSON.stringify(got)}`);
    for (const [page, tab] of [[a, "A"], [b, "B"]]) {
      await lib.waitFor(async () => same(got = await tabFile(page), want), lib.screen_ms,
                        () => `both rows in tab ${tab}'s files, ${JSON.stringify(want)}; it has ${JSON.stringify(got)}`);
    }
    // A tab started now reads the file both stored.
    const c = await context.newPage();
    c.on("pageerror", (e) => errors.push(String(e)));
    await c.goto(`${server.url}?clock=${lib.clock}`);
    await lib.waitFor(() => c.evaluate(() => /press a key/.test(document.getElementById("start-hint").textContent)),
                      lib.screen_ms, "a third tab ready");
    lib.check(same(got = await tabFile(c), want), `a third tab read ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);

    // A player added in one tab's start screen is there in another's at once.
    const d = await context.newPage();
    d.on("pageerror", (e) => errors.push(String(e)));
    await d.goto(`${server.url}?clock=${lib.clock}`);
    await lib.waitFor(() => d.evaluate(() => /press a key/.test(document.getElementById("start-hint").textContent)),
                      lib.screen_ms, "a fourth tab ready");
    await c.fill("#player-name", "Anna");
    await c.click("#add-player button");
    await d.waitForSelector("button.player:has-text('Anna')", { timeout: lib.screen_ms });
    const players = await d.evaluate(() => new TextDecoder().decode(FS.readFile("/players.txt")));
    lib.check(/^Anna\r?\n?$/.test(players), `the fourth tab's players file holds ${JSON.stringify(players)}`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
