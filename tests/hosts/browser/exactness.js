// The page's test mode against the native headless host: the same command
// line gives the same screen, pixel for pixel, at every shot time, the same
// sound log and the same exit status, on every adapter.
//   node exactness.js NATIVE_EXECUTABLE
"use strict";
const fs = require("fs");
const path = require("path");
const lib = require("./lib");
const { PNG } = lib.driver("pngjs");

const native = process.argv[2] && path.resolve(process.argv[2]);
const clock = `--clock=${lib.clock}`;
// Each: keys, shot times, end. A pause first: the title empties the keyboard.
const scripts = {
  title: { keys: "", shots: [300, 1200], until: 1300 },
  picture_menu: { keys: "@1500 space", shots: [2500, 4000], until: 4100 },
  text_menu: { keys: "@1500 space +1500 alt-m +1500 space", shots: [4500, 6000], until: 6100 },
  help_page: { keys: "@1500 space +1500 f1", shots: [4500], until: 4600 },
  equation: { keys: "@1500 space +1500 space +5500 6 +800 5", shots: [8000, 9000, 10500], until: 10600 },
  construct: { keys: "@1500 space +7500 space +6000 3", shots: [15000, 16500], until: 16600 },
  depot: { keys: "@1500 space +1500 right space +7000 left +600 left +600 space", shots: [11000, 13000], until: 13100 },
  patterns: { keys: "@1500 space +1000 right +8500 space +7000 right +600 space", shots: [18000, 20000], until: 20100 },
};
const adapters = ["ega", "cga", "tandy"];

function argv(adapter, s, shotPath, soundLog) {
  const a = ["--headless", `--machine=${adapter}`, clock, `--until=${s.until}`, `--sound-log=${soundLog}`];
  if (s.keys) a.push(`--keys=${s.keys}`);
  for (const t of s.shots) a.push(`--shot=${t}:${shotPath(t)}`);
  return a;
}

function runNative(adapter, s) {
  const dir = lib.tempDir();
  const a = argv(adapter, s, (t) => path.join(dir, `${t}.png`), path.join(dir, "sound.log"));
  const status = lib.runNative(native, a, dir);
  const shots = {};
  for (const t of s.shots) shots[t] = PNG.sync.read(fs.readFileSync(path.join(dir, `${t}.png`)));
  const soundLog = fs.readFileSync(path.join(dir, "sound.log"), "utf8");
  fs.rmSync(dir, { recursive: true, force: true });
  return { status, shots, soundLog };
}

function comparePixels(label, png, shot) {
  lib.check(shot, `${label}: the page took no shot`);
  lib.check(png.width === shot.width && png.height === shot.height,
            `${label}: the page's screen is ${shot.width}x${shot.height}, native ${png.width}x${png.height}`);
  const rgba = Buffer.from(shot.rgba, "base64");
  for (let i = 0; i < png.width * png.height; ++i) {
    const a = png.data, o = i * 4;
    if (a[o] !== rgba[o] || a[o + 1] !== rgba[o + 1] || a[o + 2] !== rgba[o + 2]) {
      const x = i % png.width, y = Math.floor(i / png.width);
      throw new Error(`${label}: pixel (${x}, ${y}) is ${rgba.slice(o, o + 3).toString("hex")} ` +
                      `in the page, ${a.slice(o, o + 3).toString("hex")} natively`);
    }
  }
}

lib.main("exactness", async () => {
  lib.check(native && fs.existsSync(native), "usage: node exactness.js NATIVE_EXECUTABLE");
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    for (const adapter of adapters) {
      for (const [name, s] of Object.entries(scripts)) {
        const label = `${name} on ${adapter}`;
        const want = runNative(adapter, s);
        const page = await browser.newPage();
        await page.goto(`${server.url}?test`);
        const got = await page.evaluate((a) => window.miraboo.test(a),
                                        argv(adapter, s, (t) => `${t}`, "/sound.log"));
        await page.close();
        lib.check(got.status === want.status,
                  `${label}: the page ended with status ${got.status}, native ${want.status}`);
        for (const t of s.shots) comparePixels(`${label} at ${t} ms`, want.shots[t], got.shots[t]);
        lib.check(want.soundLog.length > 0 || name === "help_page" || name === "text_menu",
                  `${label}: the native run made no sound`);
        lib.check(got.soundLog === want.soundLog,
                  `${label}: the sound logs differ\npage:\n${got.soundLog.slice(0, 400)}\nnative:\n${want.soundLog.slice(0, 400)}`);
        console.log(`${label}: ${s.shots.length} shots and ${want.soundLog.split("\n").length - 1} sound changes equal`);
      }
    }
  } finally {
    await browser.close();
    server.close();
  }
});
