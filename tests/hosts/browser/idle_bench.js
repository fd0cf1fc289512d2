// Benchmark, run by hand: what the browser spends while the game waits, per
// screen (the title, the animating picture menu, the text menu), beside an
// empty page (about:blank), an empty page with a timer at the tick rate
// (18.2 Hz), and that page with a canvas drawn as often as the picture menu
// changes its picture (6 times a second), each measured the same way over
// the same span: all of Chromium's processes together (each thread's time in
// ns from /proc/PID/task/TID/schedstat, over the browser's process tree) and
// the page's thread (the renderers' main threads). It prints the differences in
// percentage points and as ratios, the threads that cost most, the date, the
// machine's load before and after and the viewport; and how late a speaker
// change is heard (Web Audio's schedule and latencies).
//   scripts/web --build && node tests/hosts/browser/idle_bench.js [--quick] [--seconds=N]
// (MIRABOO_SITE: the page's folder, as for the tests.)
// Targets: the text menu within 0.1 points of about:blank, the picture menu
// within 0.3 points of about:blank with the timer.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const lib = require("./lib");

const quick = process.argv.includes("--quick");
const secondsArg = process.argv.find((a) => /^--seconds=\d+(\.\d+)?$/.test(a));
const span_s = secondsArg ? Number(secondsArg.slice(10)) : Number(process.env.MIRABOO_BENCH_SECONDS || (quick ? 8 : 30));
const viewport = { width: 1280, height: 800 };

// The fields of a /proc stat line after the command's name (field 3 on).
function statFields(text) {
  return text.slice(text.lastIndexOf(")") + 2).split(" ");
}
function read(file) {
  try { return fs.readFileSync(file, "utf8"); } catch (err) { return null; }
}

// The processes under root (not root itself): this script's children, the browser's tree.
function descendants(root) {
  const children = {};
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    const stat = read(`/proc/${name}/stat`);
    if (stat) (children[statFields(stat)[1]] = children[statFields(stat)[1]] || []).push(name);
  }
  const found = [], stack = [String(root)];
  while (stack.length)
    for (const child of children[stack.pop()] || []) { found.push(child); stack.push(child); }
  return found;
}

// A sample of the browser's tree: each live thread's CPU time in ns with its name.
function sample() {
  const threads = {};
  for (const pid of descendants(process.pid)) {
    const type = /--type=([\w-]+)/.exec(read(`/proc/${pid}/cmdline`) || "");
    let tids = [];
    try { tids = fs.readdirSync(`/proc/${pid}/task`); } catch (err) { continue; }
    for (const tid of tids) {
      const comm = read(`/proc/${pid}/task/${tid}/comm`), sched = read(`/proc/${pid}/task/${tid}/schedstat`);
      if (!comm || !sched) continue;
      // A process's main thread goes by the process's kind (the renderer's is the page's thread).
      const kind = type ? type[1] : "browser";
      const name = tid === pid ? `${kind} main` : `${kind}: ${comm.trim()}`;
      threads[`${pid}/${tid}`] = { name, ns: Number(sched.split(" ")[0]) };
    }
  }
  return threads;
}

// Percentages of one CPU over a span of span_s: all of the browser's
// threads, the page's thread, and the threads by name. Sampled every
// sample_ms, so that threads that come and go (an audio device's) count too:
// a thread first seen counts from its start, one gone loses at most its last
// sample_ms.
const sample_ms = 250;
async function usage(page) {
  const byName = {};
  let last = sample();
  const start_ms = Date.now();
  while (Date.now() - start_ms < span_s * 1000) {
    await page.waitForTimeout(Math.min(sample_ms, span_s * 1000 - (Date.now() - start_ms)));
    const now = sample();
    for (const id of Object.keys(now)) {
      const t = now[id];
      byName[t.name] = (byName[t.name] || 0) + t.ns - (last[id] ? last[id].ns : 0);
    }
    last = now;
  }
  const wall_s = (Date.now() - start_ms) / 1000;
  const percent = (ns) => (100 * ns) / 1e9 / wall_s;
  const top = Object.keys(byName).sort((x, y) => byName[y] - byName[x]).slice(0, 5)
    .filter((name) => byName[name] > 0).map((name) => `${name} ${percent(byName[name]).toFixed(2)}`);
  const all = Object.values(byName).reduce((sum, ns) => sum + ns, 0);
  return { all: percent(all), page: percent(byName["renderer main"] || 0), top };
}

async function measure(page, label) {
  const u = await usage(page);
  console.log(`  ${label.padEnd(30)} all ${u.all.toFixed(2).padStart(5)} %  page thread ${u.page.toFixed(2).padStart(5)} %` +
              `  (most: ${u.top.join(", ")})`);
  return u;
}

// Waits (with a deadline) until the page has come to rest: no longer looking
// for a gamepad after the key that led here and, with sound too, its sound
// suspended.
async function rested(page, sound) {
  await lib.waitFor(() => page.evaluate((sound) => {
    const r = window.miraboo.rest();
    return (r.pads === "resting" || r.pads === "glancing") && (!sound || r.sound === "resting");
  }, sound), 60000, "the page to rest", 200);
}

function compare(label, u, base, baseLabel) {
  const diff = (x, y) => `${(x - y >= 0 ? "+" : "")}${(x - y).toFixed(2)} points (x${(y > 0 ? x / y : Infinity).toFixed(1)})`;
  console.log(`  ${label.padEnd(12)} vs ${baseLabel.padEnd(22)} all ${diff(u.all, base.all)}, page thread ${diff(u.page, base.page)}`);
}

lib.main("browser idle", async () => {
  const load0 = fs.readFileSync("/proc/loadavg", "utf8").trim();
  console.log(`${new Date().toISOString()}  ${os.cpus().length} CPUs, load before: ${load0}`);
  console.log(`span ${span_s} s per screen, viewport ${viewport.width}x${viewport.height}, site ${lib.site}`);
  const server = await lib.serve();
  const browser = await lib.launch();
  let heard = [];
  const r = {};
  try {
    const page = await browser.newPage({ viewport });
    // The calendar pinned, as in the tests: the same screens every run.
    await page.goto(`${server.url}?clock=${lib.clock}`);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen (blue)");
    await rested(page, false);  // the title sounds on and on
    r.title = await measure(page, "title");
    heard = (await page.evaluate(() => window.miraboo.soundLatencies()))
      .map(([ahead, own]) => [ahead, ahead + own]).sort((x, y) => x[1] - y[1]);
    await page.keyboard.press("Space");
    const menu = await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu (light green)");
    await rested(page, false);  // its arrow sounds at each row
    r.picture = await measure(page, "picture menu");
    await page.keyboard.press("Alt+KeyM");
    await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2, "the text menu");
    await rested(page, true);
    r.text = await measure(page, "text menu");
    // The empty pages last, in a tab of their own: the browser's start-up long over.
    await page.close();
    const blank = await browser.newPage({ viewport });
    await blank.goto("about:blank");
    // As long as the game's screens wait to rest: the game's tab goes, the
    // browser's work after opening a tab is done.
    await blank.waitForTimeout(20000);
    r.blank = await measure(blank, "about:blank");
    await blank.evaluate(() => { (function tick() { setTimeout(tick, 1000 / 18.2); })(); });
    // The driver's first script in the tab is compiled on the renderer's
    // worker threads for a second or two: not the timer's cost.
    await blank.waitForTimeout(3000);
    r.timer = await measure(blank, "about:blank, 18.2 Hz timer");
    // What any page costs that changes a canvas as often as the picture
    // menu changes its picture (6 times a second): the browser draws a frame
    // for each. A canvas over the whole view, as the game's, a small part of
    // it drawn each time (as the arrow).
    await blank.evaluate(() => {
      const canvas = document.createElement("canvas");
      canvas.width = innerWidth * devicePixelRatio;
      canvas.height = innerHeight * devicePixelRatio;
      canvas.style.cssText = "position: fixed; inset: 0; width: 100%; height: 100%";
      document.body.appendChild(canvas);
      const ctx = canvas.getContext("2d", { desynchronized: true, alpha: false });
      let n = 0;
      setInterval(() => {
        ctx.fillStyle = ++n & 1 ? "#55ff55" : "#000000";
        ctx.fillRect(100 + (n % 10) * 40, 100, 64, 92);
      }, 1000 / 6);
    });
    r.frames = await measure(blank, "+ a canvas drawn 6 times a second");
    // Once more without the timer: the first can still hold the new tab's
    // start; the lower of the two is the empty page's figure.
    await blank.goto("about:blank");
    await blank.waitForTimeout(5000);
    const again = await measure(blank, "about:blank again");
    if (again.all < r.blank.all) r.blank = again;
  } finally {
    await browser.close();
    server.close();
  }
  console.log("differences:");
  compare("text menu", r.text, r.blank, "about:blank");
  compare("picture menu", r.picture, r.timer, "about:blank + timer");
  compare("title", r.title, r.timer, "about:blank + timer");
  compare("picture menu", r.picture, r.frames, "+ canvas 6 times a second");
  compare("title", r.title, r.frames, "+ canvas 6 times a second");
  console.log(`targets: text menu within 0.1 points of about:blank, picture menu within 0.3 points of about:blank + timer`);
  console.log(`load after: ${fs.readFileSync("/proc/loadavg", "utf8").trim()}`);
  if (heard.length)
    console.log(`speaker change to sound, ${heard.length} changes on the title: median ` +
                `${heard[heard.length >> 1][1].toFixed(1)} ms, most ${heard[heard.length - 1][1].toFixed(1)} ms, ` +
                `of which the page's own schedule median ${heard[heard.length >> 1][0].toFixed(1)} ms ` +
                `(the rest: the browser's processing and output device; target: under 30 ms)`);
  else console.log("speaker change to sound: no sound on the title (no audio output?)");
  const desktop = path.join(lib.root, "build/bench/desktop_host");
  if (fs.existsSync(desktop)) {
    console.log("desktop host:");
    try { process.stdout.write(execFileSync(desktop, { timeout: 300000 })); }
    catch (err) { console.log(`  bench/desktop_host did not run: ${err.message}`); }
  } else {
    console.log("desktop host: build bench/desktop_host (scripts/test) for its figures");
  }
});
