// A person's path through the page, in real time: a key at the start screen,
// the title, Space, EQUATION from the picture menu, a problem answered; the
// text menu's options, kept across a reload; "Y" at the exit prompt and the
// goodbye screen.
"use strict";
const lib = require("./lib");

async function press(page, key, pause_ms = 700) {
  await page.keyboard.press(key);
  await page.waitForTimeout(pause_ms);
}

lib.main("person", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto(server.url);
    lib.check(await page.isVisible("#start"), "no start screen");
    await press(page, "x", 1500);
    lib.check(!(await page.isVisible("#start")), "the start screen stayed after a key");
    const title = await lib.colours(page);
    lib.check(title.blue > 5000, `no title screen (blue pixels: ${title.blue})`);

    await press(page, "Space", 1200);
    const menu = await lib.colours(page);
    lib.check(menu.lightgreen > 5000, `no picture menu (light green pixels: ${menu.lightgreen})`);
    await press(page, "Space", 6000);  // the arrow starts at EQUATION, addition
    const game = await lib.colours(page);
    lib.check(game.lightgreen < menu.lightgreen / 2, "EQUATION did not start");
    // The answer is one digit: the first digit that is right makes the "?" go.
    const question = [500, 120, 600, 190];
    lib.check((await lib.colours(page, question)).yellow > 100, "no question mark in EQUATION");
    let answered = false;
    for (const d of "0123456789") {
      await press(page, d, 500);
      if ((await lib.colours(page, question)).yellow === 0) { answered = true; break; }
    }
    lib.check(answered, "no digit answered the problem");
    lib.check((await lib.storedSettings(page)) !== null, "choosing a game stored no settings");

    // The text menu: EQUATIONS with the options Enter gives (highest number 6).
    await page.waitForTimeout(4000);
    await press(page, "Escape", 3500);  // the game stops: back to the picture menu
    await page.keyboard.press("Alt+KeyM");
    await page.waitForTimeout(1500);
    for (let i = 0; i < 4; ++i) await press(page, "Enter", 1000);
    const stored = await lib.storedSettings(page);
    lib.check(stored && stored[3] === 6, `the text menu's options were not stored: ${JSON.stringify(stored)}`);

    await page.reload();
    await press(page, "x", 1500);
    const kept = await page.evaluate(() => Array.from(FS.readFile("miraboo.dat")));
    lib.check(JSON.stringify(kept) === JSON.stringify(stored),
              `after a reload the game has ${JSON.stringify(kept)}, not ${JSON.stringify(stored)}`);

    await press(page, "Space", 1500);
    await press(page, "Escape", 1500);
    await press(page, "y", 1500);
    lib.check(await page.isVisible("#goodbye"), "no goodbye screen after Y at the exit prompt");
    lib.check(await page.isVisible("#again"), "no play again button");
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
});
