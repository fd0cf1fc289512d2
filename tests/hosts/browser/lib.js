// What the browser tests share: Debian's Chromium driven by playwright-core
// (never a browser of its own), a static server for the page's folder, and
// the native executable for the same runs headless.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
// The drivers come from package-lock.json: tests/hosts/browser/install.sh
// (scripts/test runs it before the tests).
function driver(name) {
  try {
    return require(name);
  } catch (err) {
    if (err.code !== "MODULE_NOT_FOUND") throw err;
    console.error(`${name} is missing: run sh tests/hosts/browser/install.sh (scripts/test does)`);
    process.exit(1);
  }
}
const { chromium } = driver("playwright-core");

const root = path.resolve(__dirname, "../../..");
// The calendar at start of every game the tests play, in seconds since 1970
// (?clock=, --clock=): it fixes the random seed, so the problems are known.
const clock = 1000000;
const site = process.env.MIRABOO_SITE || path.join(root, "build-web");
const singleFile = process.env.MIRABOO_SINGLE || path.join(root, "build-single/miraboo.html");

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  // Debian's /usr/bin/chromium is a wrapper script around this binary.
  if (fs.existsSync("/usr/lib/chromium/chromium")) return "/usr/lib/chromium/chromium";
  return execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
}

function launchOptions() {
  return {
    executablePath: chromiumPath(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  };
}

async function launch() {
  return chromium.launch(launchOptions());
}

// The browser with a profile of its own in folder dir, as a person's is (not
// the private context of launch()'s contexts): its one context.
async function launchProfile(dir) {
  return chromium.launchPersistentContext(dir, launchOptions());
}

// Serves the folder on a free port of localhost (or on port); resolves with
// { url, close }: close stops it at once, open connections too.
function serve(folder = site, port = 0) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                  ".png": "image/png", ".webmanifest": "application/manifest+json" };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(port, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`,
                close: () => { server.close(); server.closeAllConnections(); } });
    });
  });
}

function tempDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "miraboo-browser-"));
}

// Counts of some standard colours in the page's screen (optionally in a box).
function colours(page, box) {
  return page.evaluate((box) => {
    const c = window.miraboo.screenPixels();
    const x0 = box ? box[0] : 0, y0 = box ? box[1] : 0;
    const x1 = box ? box[2] : c.width, y1 = box ? box[3] : c.height;
    const n = { blue: 0, lightgreen: 0, yellow: 0 };
    for (let y = y0; y < y1; ++y)
      for (let x = x0; x < x1; ++x) {
        const o = (y * c.width + x) * 4, rgb = (c.data[o] << 16) | (c.data[o + 1] << 8) | c.data[o + 2];
        if (rgb === 0x0000aa) ++n.blue;
        if (rgb === 0x55ff55) ++n.lightgreen;
        if (rgb === 0xffff55) ++n.yellow;
      }
    return n;
  }, box);
}

// What the page's storage holds under "miraboo.dat", as bytes (null: nothing).
function storedSettings(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open("miraboo", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("files");
    open.onsuccess = () => {
      const get = open.result.transaction("files").objectStore("files").get("miraboo.dat");
      get.onsuccess = () => resolve(get.result ? Array.from(get.result) : null);
    };
    open.onerror = () => resolve(null);
  }));
}

// Fails the test with a message.
function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Polls condition (sync or async) every poll_ms until it gives a truthy value,
// which it resolves with; fails when deadline_ms pass first, saying what was
// awaited (what: a string, or a function of the last value that gives one).
async function waitFor(condition, deadline_ms, what, poll_ms = 50) {
  const start = Date.now();
  let value;
  for (;;) {
    value = await condition();
    if (value) return value;
    if (Date.now() - start >= deadline_ms) break;
    await new Promise((resolve) => setTimeout(resolve, poll_ms));
  }
  const said = typeof what === "function" ? what(value) : what;
  throw new Error(`waited ${deadline_ms} ms for ${said}`);
}

// How long a screen or a stored file may take to come on a busy machine.
const screen_ms = 20000;

// Waits until the colour counts of the page's screen (colours(), in box)
// pass test; resolves with them. A failure gives the last counts.
function shows(page, test, what, deadline_ms = screen_ms, box = undefined) {
  let last = null;
  return waitFor(async () => {
    last = await colours(page, box);
    return test(last) && last;
  }, deadline_ms, () => `${what} (the screen last had ${JSON.stringify(last)} pixels)`);
}

// The page's screen now: width, height and its RGBA bytes.
async function screen(page) {
  const s = await page.evaluate(() => {
    const c = window.miraboo.screenPixels();
    let bin = "";
    for (let j = 0; j < c.data.length; j += 0x8000)
      bin += String.fromCharCode.apply(null, c.data.subarray(j, j + 0x8000));
    return { width: c.width, height: c.height, rgba: btoa(bin) };
  });
  return { width: s.width, height: s.height, data: Buffer.from(s.rgba, "base64") };
}

// A gamepad the test plugs in and pulls out, for the pages page loads from
// now on: window.fakePad.state "on" (connected, its stick at axes),
// "none" or "throws" (asking for the gamepads throws); window.fakePad.reads
// counts the calls asking for them, window.fakePad.listeners the window's
// gamepad listeners.
function fakeGamepad(page, axes) {
  return page.addInitScript((axes) => {
    window.fakePad = { state: "none", reads: 0, listeners: 0 };
    const pad = { connected: true, axes, id: "fake",
                  buttons: Array.from({ length: 16 }, () => ({ pressed: false })) };
    navigator.getGamepads = () => {
      ++window.fakePad.reads;
      if (window.fakePad.state === "throws") throw new Error("no gamepads here");
      return window.fakePad.state === "on" ? [pad] : [null];
    };
    const gamepadEvent = (type) => type === "gamepadconnected" || type === "gamepaddisconnected";
    const add = window.addEventListener, remove = window.removeEventListener;
    window.addEventListener = function (type, ...rest) {
      if (this === window && gamepadEvent(type)) ++window.fakePad.listeners;
      return add.call(this, type, ...rest);
    };
    window.removeEventListener = function (type, ...rest) {
      if (this === window && gamepadEvent(type)) --window.fakePad.listeners;
      return remove.call(this, type, ...rest);
    };
  }, axes);
}

// Checks the tab's icon of the loaded page: one PNG of the size its link
// states and at most 48 px (the browser sends it as the picture of the
// page's sound whenever a sound starts, as large as it is); fetched within
// the page (a file of its folder, or inline).
async function checkTabIcon(page) {
  const icons = await page.evaluate(async () => Promise.all(
    [...document.querySelectorAll("link[rel~=icon]")].map(async (link) => {
      const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
      let bin = "";
      for (const b of bytes) bin += String.fromCharCode(b);
      return { type: link.type, sizes: link.getAttribute("sizes"), png: btoa(bin) };
    })));
  check(icons.length === 1, `the page has ${icons.length} tab icons`);
  const { PNG } = driver("pngjs");
  const png = PNG.sync.read(Buffer.from(icons[0].png, "base64"));
  check(icons[0].type === "image/png" && icons[0].sizes === `${png.width}x${png.height}` && png.width <= 48,
        `the tab icon is ${png.width}x${png.height}, its link says ${icons[0].type} ${icons[0].sizes}`);
}

// Runs the native executable in folder dir (stdout ignored, stderr shown);
// its exit status.
function runNative(native, argv, dir) {
  try {
    execFileSync(native, argv, { cwd: dir, stdio: ["ignore", "ignore", "inherit"] });
    return 0;
  } catch (err) {
    if (err.status === null || err.status === undefined) throw err;
    return err.status;
  }
}

// Runs a test body, prints its outcome and sets the exit status.
function main(name, body) {
  body().then(
    () => { console.log(`${name}: ok`); process.exit(0); },
    (err) => { console.error(`${name}: FAILED\n${err && err.stack ? err.stack : err}`); process.exit(1); });
}

module.exports = { root, site, singleFile, clock, driver, launch, launchProfile, serve, tempDir, colours, storedSettings, check, waitFor,
                   screen_ms, shows, screen, fakeGamepad, checkTabIcon, runNative, main };
