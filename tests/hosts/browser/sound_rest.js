// The page's sound rests while the game is silent and wakes at the next
// tone with the tune's timing intact: on the picture menu, once the title's
// sounds are over, the audio context is suspended; with the sound switched
// off (Alt-S) it stays so; switched on again, its tune resumes the context,
// every change of the tune lies on the audio clock as far from the first as
// in machine time (or later, when the page was held up: never sooner), and
// the context rests again after it.
"use strict";
const lib = require("./lib");

lib.main("sound rest", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    // Every audio context the page makes, and each state it came to.
    await page.addInitScript(() => {
      const Context = window.AudioContext;
      window.contexts = [];
      window.audioStates = [];
      window.AudioContext = class extends Context {
        constructor(o) {
          super(o);
          window.contexts.push(this);
          this.addEventListener("statechange", () => window.audioStates.push(this.state));
        }
      };
    });
    const states = () => page.evaluate(() => window.audioStates.slice());
    // Waits until the context came to state after its first `from` states
    // and is in it now (resting: the page suspended it); the count of states then.
    async function reaches(state, from, what) {
      let seen = [];
      await lib.waitFor(async () => {
        seen = await states();
        const now = await page.evaluate(() => [window.contexts[0].state, window.miraboo.rest().sound]);
        return seen.slice(from).includes(state) && now[0] === state &&
               (state !== "suspended" || now[1] === "resting");
      }, lib.screen_ms, () => `${what} (states so far: ${seen.join(" ")})`);
      return seen.length;
    }
    await page.goto(`${server.url}?clock=${lib.clock}`);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen (blue)");
    await reaches("running", 0, "the title's sound to play");
    await page.keyboard.press("Space");
    await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu (light green)");
    let seen = await reaches("suspended", 0, "the sound to rest on the silent picture menu");

    // Sound off, then on again: its tune wakes the context.
    await page.keyboard.press("Alt+KeyS");
    const before = (await page.evaluate(() => window.miraboo.soundSchedule())).length;
    await page.keyboard.press("Alt+KeyS");
    seen = await reaches("running", seen, "the sound-on tune to resume the context");
    await reaches("suspended", seen, "the sound to rest again after the tune");
    const states_then = await states();
    lib.check(!states_then.includes("closed"), `a context closed: ${states_then.join(" ")}`);
    lib.check(await page.evaluate(() => window.contexts.length) === 1, "the page made a second audio context");

    // The tune after the wake: its changes as far apart on the audio clock as in machine time.
    const tune = (await page.evaluate(() => window.miraboo.soundSchedule())).slice(before);
    const tones = tune.filter(([, hz]) => hz > 0);
    lib.check(tones.length >= 3, `the sound-on tune has ${tones.length} tones: ${JSON.stringify(tune)}`);
    lib.check(tune[tune.length - 1][1] === 0, `the tune ends with the speaker on: ${JSON.stringify(tune)}`);
    // Each change as far from the one before as in machine time; but one the
    // page placed from now (late for its time: the page was held up), which
    // may only come later, never sooner.
    lib.check(tune[0][3], `the tune's first change was not placed from now: ${JSON.stringify(tune)}`);
    let late = 0;
    for (let i = 1; i < tune.length; ++i) {
      const [ms, hz, t, restarted] = tune[i], [ms1, , t1] = tune[i - 1];
      const off_ms = (t - t1) * 1000 - (ms - ms1);
      if (restarted) ++late;
      lib.check(restarted ? off_ms > 0 : Math.abs(off_ms) < 1e-6,
                `the change to ${hz} Hz ${ms - ms1} ms after the one before lies ${off_ms} ms off that ` +
                `on the audio clock${restarted ? " (placed from now)" : ""}: ${JSON.stringify(tune)}`);
    }
    if (late) console.log(`${late} of the tune's changes came too late for their time and were placed from now`);
    const wakes = await page.evaluate(() => window.miraboo.soundWakes());
    lib.check(wakes.length >= 1, "no wake of the sound was counted");
    for (const [running_ms, ahead_ms] of wakes)
      console.log(`wake: the context ran ${running_ms.toFixed(1)} ms after the tone's change, ` +
                  `the tone placed ${ahead_ms.toFixed(1)} ms ahead then: heard ${(running_ms + ahead_ms).toFixed(1)} ms ` +
                  `after the change, and the browser's own latency`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
