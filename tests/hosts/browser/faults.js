// The page keeps the game running when its devices go: a gamepad that is
// connected, then lost (and then throws when asked), and an audio context
// that the browser suspends and then closes. The title still gives way to the
// picture menu, the menu to the text menu, and nothing throws in the page.
"use strict";
const lib = require("./lib");

// The fake gamepad goes on, off or throwing, the page hears of it, and the
// test waits until the page has asked for the pads since.
async function setPad(page, state, event) {
  const reads = await page.evaluate(([state, event]) => {
    const before = window.fakePad.reads;
    window.fakePad.state = state;
    window.dispatchEvent(new Event(event));  // the page may ask at once
    return before;
  }, [state, event]);
  await lib.waitFor(() => page.evaluate((reads) => window.fakePad.reads > reads, reads), lib.screen_ms,
                    `the page to ask for the gamepads once the pad is ${state}`);
}

lib.main("faults", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    // A gamepad the test plugs in and pulls out; every audio context kept.
    await lib.fakeGamepad(page, [0.5, -0.5]);
    await page.addInitScript(() => {
      const Context = window.AudioContext;
      window.contexts = [];
      window.AudioContext = class extends Context {
        constructor(o) { super(o); window.contexts.push(this); }
      };
    });
    await page.goto(`${server.url}?clock=${lib.clock}`);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen (blue)");
    await setPad(page, "on", "gamepadconnected");
    await page.evaluate(() => window.contexts[0].suspend());
    await setPad(page, "none", "gamepaddisconnected");
    await page.keyboard.press("Space");
    const menu = await lib.shows(page, (c) => c.lightgreen > 5000,
                                 "the picture menu after the gamepad went and the sound was suspended");

    await page.evaluate(() => window.contexts[0].close());
    await setPad(page, "throws", "gamepadconnected");
    await page.keyboard.press("Alt+KeyM");
    await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2,
                    "the text menu after the sound was closed");
    let contexts = [];
    await lib.waitFor(async () => {
      contexts = await page.evaluate(() => window.contexts.map((c) => c.state));
      return contexts.length === 2 && contexts[1] !== "closed";
    }, lib.screen_ms, () => `a new audio context after a key once the old one closed: ${JSON.stringify(contexts)}`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
