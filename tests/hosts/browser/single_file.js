// The single-file page, opened from disk with no server, reaches the title.
"use strict";
const fs = require("fs");
const { pathToFileURL } = require("url");
const lib = require("./lib");

lib.main("single file", async () => {
  lib.check(fs.existsSync(lib.singleFile), `${lib.singleFile} is missing`);
  const browser = await lib.launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    const requests = [];
    page.on("request", (r) => { if (!r.url().startsWith("file:") && !r.url().startsWith("data:")) requests.push(r.url()); });
    await page.goto(pathToFileURL(lib.singleFile).href);
    await page.keyboard.press("x");
    await page.waitForTimeout(1500);
    const blue = await page.evaluate(() => {
      const c = window.miraboo.screenPixels();
      let n = 0;
      for (let o = 0; o < c.data.length; o += 4)
        if (c.data[o] === 0 && c.data[o + 1] === 0 && c.data[o + 2] === 0xaa) ++n;
      return { n, width: c.width };
    });
    lib.check(blue.width === 640 && blue.n > 5000, `no title screen from file:// (${JSON.stringify(blue)})`);
    lib.check(requests.length === 0, `the page fetched ${requests.join(", ")}`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
  }
});
