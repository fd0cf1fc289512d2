// The single-file page, opened from disk with no server, reaches the title;
// its tab icon is inline and small.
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
    await page.goto(`${pathToFileURL(lib.singleFile).href}?clock=${lib.clock}`);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen from file://");
    const width = await page.evaluate(() => window.miraboo.screenPixels().width);
    lib.check(width === 640, `the title from file:// is ${width} pixels wide, not 640`);
    await lib.checkTabIcon(page);
    lib.check(requests.length === 0, `the page fetched ${requests.join(", ")}`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
  }
});
