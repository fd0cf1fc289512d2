// The lock for the child in the page: the start screen's choice, kept in the
// browser's storage across a reload, starts the game locked. Escape at the
// title opens no exit prompt (the Y after it is a key like any other, which
// leaves the title for the picture menu); leaving the page asks the browser
// to confirm, and the game goes on when that is refused. Shift+Ctrl+Esc lifts
// the lock: then Escape and Y show the goodbye screen.
//   node lock.js
"use strict";
const lib = require("./lib");

lib.main("lock", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const errors = [];
    const context = await browser.newContext();
    const page = await context.newPage();
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto(`${server.url}?clock=${lib.clock}`);
    lib.check(!(await page.isChecked("#lock")), "the lock is chosen before anyone chose it");
    await page.click("#lock");
    lib.check(await page.isVisible("#start"), "choosing the lock started the game");
    await page.reload();
    lib.check(await page.isChecked("#lock"), "the lock chosen was not kept across a reload");

    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen");
    // Escape and Y again until the title has them (it empties the keyboard
    // once drawn): unlocked, they would leave the game.
    await lib.waitFor(async () => {
      lib.check(!(await page.isVisible("#goodbye")), "Escape and Y left the locked game");
      if ((await lib.colours(page)).lightgreen > 5000) return true;
      await page.keyboard.press("Escape");
      await page.keyboard.press("y");
      return false;
    }, lib.screen_ms, "the picture menu after Escape and Y at the title", 300);

    // Leaving the page: the browser asks; refused, the game goes on.
    const asked = new Promise((resolve) => page.once("dialog", resolve));
    await page.close({ runBeforeUnload: true });
    const dialog = await lib.waitFor(() => Promise.race([asked, new Promise((r) => setTimeout(r, 100))]),
                                     lib.screen_ms, "the browser to ask before leaving the locked page");
    lib.check(dialog.type() === "beforeunload", `leaving asked with a ${dialog.type()} dialog`);
    await dialog.dismiss();
    lib.check(!page.isClosed(), "the locked page closed");
    await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu after leaving was refused");

    // Lifted, ESC opens the exit prompt; Y again until the prompt has it.
    await page.keyboard.press("Control+Shift+Escape");
    await page.keyboard.press("Escape");
    await lib.waitFor(async () => {
      if (await page.isVisible("#goodbye")) return true;
      await page.keyboard.press("y");
      return false;
    }, lib.screen_ms, "the goodbye screen after the lock was lifted", 300);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
