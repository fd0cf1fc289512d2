// Benchmark, run by hand: how busy the page's main thread is while the game
// waits for a key, on the title, the animating picture menu and at the text menu
// (Chrome DevTools Protocol Performance.getMetrics, TaskDuration over 20 s),
// next to the desktop host's figures when bench/desktop_host is built; and
// how late a speaker change is heard (Web Audio's schedule and latencies).
//   scripts/web --build && node tests/hosts/browser/idle_bench.js
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const lib = require("./lib");

const seconds = Number(process.env.MIRABOO_BENCH_SECONDS || 20);

async function busy(page, cdp) {
  const task = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const t0 = await task(), w0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const t1 = await task(), w1 = Date.now();
  return (100 * (t1 - t0) * 1000) / (w1 - w0);
}

lib.main("browser idle", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const page = await browser.newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Performance.enable");
    // The calendar pinned, as in the tests: the same screens every run.
    const url = `${server.url}?clock=${lib.clock}`;
    await page.goto(url);
    // What this browser spends on nothing but a timer at the tick rate.
    await page.goto(server.url + "?test");
    await page.evaluate(() => { (function tick() { setTimeout(tick, 1000 / 18.2); })(); });
    const timer = await busy(page, cdp);
    await page.goto(url);
    await page.keyboard.press("x");
    await page.waitForTimeout(1500);
    const title = await busy(page, cdp);
    const heard = (await page.evaluate(() => window.miraboo.soundLatencies()))
      .map(([ahead, own]) => [ahead, ahead + own]).sort((a, b) => a[1] - b[1]);
    await page.keyboard.press("Space");
    await page.waitForTimeout(1500);
    const pictureMenu = await busy(page, cdp);
    await page.keyboard.press("Alt+KeyM");
    await page.waitForTimeout(2000);
    const textMenu = await busy(page, cdp);
    console.log(`browser page, main thread busy over ${seconds} s: title ${title.toFixed(2)} %, ` +
                `picture menu ${pictureMenu.toFixed(2)} %, text menu ${textMenu.toFixed(2)} % ` +
                `(targets: under 1 % and under 0.5 %); an empty page with a timer at the tick rate: ${timer.toFixed(2)} %`);
    if (heard.length)
      console.log(`speaker change to sound, ${heard.length} changes on the title: median ` +
                  `${heard[heard.length >> 1][1].toFixed(1)} ms, most ${heard[heard.length - 1][1].toFixed(1)} ms, ` +
                  `of which the page's own schedule median ${heard[heard.length >> 1][0].toFixed(1)} ms ` +
                  `(the rest: the browser's processing and output device; target: under 30 ms)`);
    else console.log("speaker change to sound: no sound on the title (no audio output?)");
  } finally {
    await browser.close();
    server.close();
  }
  const desktop = path.join(lib.root, "build/bench/desktop_host");
  if (fs.existsSync(desktop)) {
    console.log("desktop host:");
    try { process.stdout.write(execFileSync(desktop, { timeout: 300000 })); }
    catch (err) { console.log(`  bench/desktop_host did not run: ${err.message}`); }
  } else {
    console.log("desktop host: build bench/desktop_host (scripts/test) for its figures");
  }
});
