// The page keeps the game running when its devices go: a gamepad that is
// connected, then lost (and then throws when asked), and an audio context
// that the browser suspends and then closes. The title still gives way to the
// picture menu, the menu to the text menu, and nothing throws in the page.
"use strict";
const lib = require("./lib");

// Light green pixels on the page's screen: the picture menu has thousands.
async function lightGreen(page) {
  return (await lib.colours(page)).lightgreen;
}

// The fake gamepad goes on, off or throwing, and the page hears of it.
function setPad(page, state, event) {
  return page.evaluate(([state, event]) => {
    window.fakePad.state = state;
    window.dispatchEvent(new Event(event));
  }, [state, event]);
}

lib.main("faults", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    // A gamepad the test plugs in and pulls out; every audio context kept.
    await page.addInitScript(() => {
      window.fakePad = { state: "none" };
      const pad = { connected: true, axes: [0.5, -0.5], id: "fake",
                    buttons: Array.from({ length: 16 }, () => ({ pressed: false })) };
      navigator.getGamepads = () => {
        if (window.fakePad.state === "throws") throw new Error("no gamepads here");
        return window.fakePad.state === "on" ? [pad] : [null];
      };
      const Context = window.AudioContext;
      window.contexts = [];
      window.AudioContext = class extends Context {
        constructor(o) { super(o); window.contexts.push(this); }
      };
    });
    await page.goto(server.url);
    await page.keyboard.press("x");
    await page.waitForTimeout(1000);
    await setPad(page, "on", "gamepadconnected");
    await page.waitForTimeout(500);
    await page.evaluate(() => window.contexts[0].suspend());
    await setPad(page, "none", "gamepaddisconnected");
    await page.waitForTimeout(500);
    await page.keyboard.press("Space");
    await page.waitForTimeout(1500);
    const menu = await lightGreen(page);
    lib.check(menu > 5000, `no picture menu after the gamepad went and the sound was suspended (${menu})`);

    await page.evaluate(() => window.contexts[0].close());
    await setPad(page, "throws", "gamepadconnected");
    await page.waitForTimeout(500);
    await page.keyboard.press("Alt+KeyM");
    await page.waitForTimeout(1500);
    const text = await lightGreen(page);
    lib.check(text < menu / 2, `the text menu did not come after the sound was closed (${text})`);
    const contexts = await page.evaluate(() => window.contexts.map((c) => c.state));
    lib.check(contexts.length === 2 && contexts[1] !== "closed",
              `no new audio context after a key once the old one closed: ${JSON.stringify(contexts)}`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
