// The page asks for the gamepads only while one is connected, and listens
// for one (which has Chromium poll them) only for a while after a key, then
// in short glances: through the title, the picture menu and the text menu no
// gamepad is asked for; once the keys stop, the page stops listening; a
// gamepad that comes during a glance is heard and read; once it goes, the
// page asks no more and stops listening again.
"use strict";
const lib = require("./lib");

lib.main("gamepad rest", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    await lib.fakeGamepad(page, [0, 0]);
    const pad = () => page.evaluate(() => Object.assign({}, window.fakePad));
    // Waits until the page listens for gamepads (listening) or not; the rest's
    // span (10 s between glances, 20 s after a key) gives the deadline.
    const listens = (listening, what) => lib.waitFor(async () => {
      const p = await pad();
      return (p.listeners > 0) === listening && p;
    }, 40000, what);

    await page.goto(`${server.url}?clock=${lib.clock}`);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen (blue)");
    await page.keyboard.press("Space");
    const menu = await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu (light green)");
    await page.keyboard.press("Alt+KeyM");
    await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2, "the text menu");
    lib.check((await pad()).listeners > 0, "the page is not listening for a gamepad right after a key");
    await listens(false, "the page to stop listening for a gamepad once the keys stopped");
    lib.check((await pad()).reads === 0, `the page asked for the gamepads ${(await pad()).reads} times with none connected`);

    // A gamepad comes during a glance: the page hears it and reads it.
    await lib.waitFor(() => page.evaluate(() => {
      if (window.fakePad.listeners === 0) return false;
      window.fakePad.state = "on";
      window.dispatchEvent(new Event("gamepadconnected"));
      return true;
    }), 40000, "a glance for a gamepad");
    await lib.waitFor(async () => (await pad()).reads > 0, lib.screen_ms, "the page to read the gamepad");
    lib.check((await pad()).listeners > 0, "the page stopped listening with a gamepad connected");

    // It goes: the page finds it gone, stops listening and asks no more.
    await page.evaluate(() => {
      window.fakePad.state = "none";
      window.dispatchEvent(new Event("gamepaddisconnected"));
    });
    const gone = await listens(false, "the page to stop listening once the gamepad went");
    await listens(true, "the next glance after the gamepad went");
    await listens(false, "the end of that glance");
    const after = await pad();
    lib.check(after.reads === gone.reads,
              `the page asked for the gamepads ${after.reads - gone.reads} times after the gamepad went`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
