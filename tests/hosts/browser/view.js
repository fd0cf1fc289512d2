// The page's view shows the program's screen whole while only the changed
// part of each paint is copied in: on the title and the picture menu, whose
// animations change small parts, each block of the enlarged view has the
// colour of its pixel of the screen, at several moments of the animation.
"use strict";
const lib = require("./lib");

// The pixels of the screen whose block in the view differs, at this moment
// (a few of them, and how many).
function mismatches(page) {
  return page.evaluate(() => {
    const source = window.miraboo.screenPixels();
    const view = document.getElementById("screen");
    const fx = view.width / source.width, fy = view.height / source.height;
    const shown = view.getContext("2d").getImageData(0, 0, view.width, view.height).data;
    const found = [];
    let count = 0;
    for (let y = 0; y < source.height; ++y)
      for (let x = 0; x < source.width; ++x) {
        const s = (y * source.width + x) * 4;
        const v = ((y * fy + (fy >> 1)) * view.width + x * fx + (fx >> 1)) * 4;
        if (source.data[s] !== shown[v] || source.data[s + 1] !== shown[v + 1] || source.data[s + 2] !== shown[v + 2]) {
          ++count;
          if (found.length < 4) found.push([x, y]);
        }
      }
    return { count, found };
  });
}

lib.main("view", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(`${server.url}?clock=${lib.clock}`);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen (blue)");
    const menuShown = async () => (await lib.colours(page)).lightgreen > 5000;
    // Several moments of each screen, each after the screen changed.
    let last = null;
    for (const screen of ["title", "picture menu"]) {
      if (screen === "picture menu") {
        await page.keyboard.press("Space");
        await lib.waitFor(menuShown, lib.screen_ms, "the picture menu (light green)");
      }
      for (let i = 0; i < 3; ++i) {
        const shot = await lib.waitFor(async () => {
          const s = await lib.screen(page);
          return (!last || !s.data.equals(last.data)) && s;
        }, lib.screen_ms, `the ${screen} to change`);
        last = shot;
        const m = await mismatches(page);
        lib.check(m.count === 0, `on the ${screen}, ${m.count} pixels of the screen differ from the view, ` +
                                 `as at ${JSON.stringify(m.found)}`);
      }
    }
  } finally {
    await browser.close();
    server.close();
  }
});
