// The settings file and the page's storage when things are wrong: a damaged
// "miraboo.dat" in the browser's storage is read as the native game reads the
// same file from disk (after the text menu's options are set, the file it
// stores is the same, byte for byte: the other games' rows come from the
// damaged file); with the storage blocked the game plays on with its settings
// in memory; a browser without WebAssembly gets a clear message.
//   node storage.js NATIVE_EXECUTABLE
"use strict";
const fs = require("fs");
const path = require("path");
const lib = require("./lib");

const native = path.resolve(process.argv[2]);
// Values far outside every table, a line cut short, bytes no text holds.
const damaged = Buffer.from("99\n-7\n\xff\xfe\x00\n12345678901234567890\n3", "latin1");

// The settings file the native game stores after the text menu, starting
// from the damaged one: EQUATIONS with the options Enter gives.
function nativeStored() {
  const dir = lib.tempDir();
  try {
    fs.writeFileSync(path.join(dir, "miraboo.dat"), damaged);
    const status = lib.runNative(native, ["--headless", `--clock=${lib.clock}`,
                                          "--keys=@1500 space +1500 alt-m +1500 enter +1000 enter +1000 enter +1000 enter",
                                          "--until=10000"], dir);
    lib.check(status === 124, `the native game ended with status ${status}`);
    return Array.from(fs.readFileSync(path.join(dir, "miraboo.dat")));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function store(page, bytes) {
  return page.evaluate((bytes) => new Promise((resolve, reject) => {
    const open = indexedDB.open("miraboo", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("files");
    open.onsuccess = () => {
      const t = open.result.transaction("files", "readwrite");
      t.objectStore("files").put(new Uint8Array(bytes), "miraboo.dat");
      t.oncomplete = () => { open.result.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
    open.onerror = () => reject(open.error);
  }), bytes);
}

// Start, title, picture menu: the menu's colour counts.
async function pictureMenu(page, when) {
  await page.keyboard.press("x");
  await lib.shows(page, (c) => c.blue > 5000, `the title screen ${when}`);
  await page.keyboard.press("Space");
  return lib.shows(page, (c) => c.lightgreen > 5000, `the picture menu ${when}`);
}

lib.main("storage", async () => {
  const want = nativeStored();
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const errors = [];
    const context = await browser.newContext();
    const page = await context.newPage();
    page.on("pageerror", (e) => errors.push(String(e)));
    const url = `${server.url}?clock=${lib.clock}`;
    await page.goto(url);
    await store(page, Array.from(damaged));
    await page.reload();
    const menu = await pictureMenu(page, "from the damaged file");
    await page.keyboard.press("Alt+KeyM");
    await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2, "the text menu from the damaged file");
    for (let i = 0; i < 4; ++i) await page.keyboard.press("Enter");
    // The text menu's options stored as EQUATIONS starts.
    let got = null;
    await lib.waitFor(async () => JSON.stringify(got = await lib.storedSettings(page)) === JSON.stringify(want),
                      lib.screen_ms,
                      () => `the page to store from the damaged file what the native game stored, ` +
                            `${JSON.stringify(want)}; it holds ${JSON.stringify(got)}`);
    await context.close();

    const blocked = await browser.newContext();
    const second = await blocked.newPage();
    second.on("pageerror", (e) => errors.push(String(e)));
    await second.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("blocked", "SecurityError"); } });
    });
    await second.goto(url);
    const menu2 = await pictureMenu(second, "with the storage blocked");
    await second.keyboard.press("Space");
    await lib.shows(second, (c) => c.lightgreen < menu2.lightgreen / 2, "EQUATION with the storage blocked");
    // The settings are written as the game starts.
    await lib.waitFor(() => second.evaluate(() => FS.analyzePath("miraboo.dat").exists &&
                                                  FS.readFile("miraboo.dat").length > 0),
                      lib.screen_ms, "the settings kept in memory with the storage blocked");
    await blocked.close();

    const old = await browser.newContext();
    const third = await old.newPage();
    // The program's script stops at once, saying why; nothing else goes wrong.
    const stops = [];
    third.on("pageerror", (e) => stops.push(String(e)));
    await third.addInitScript(() => { delete window.WebAssembly; });
    await third.goto(url);
    await third.keyboard.press("x");
    let hint = "";
    await lib.waitFor(async () => /no WebAssembly/.test(hint = await third.textContent("#start-hint")),
                      lib.screen_ms, () => `the page to say it has no WebAssembly; it says: ${hint}`);
    // Whatever the key set going has run: a frame and a task after it.
    await third.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    lib.check(await third.isVisible("#start"), "without WebAssembly the start screen went");
    lib.check(stops.length === 1 && /needs a browser with WebAssembly/.test(stops[0]),
              `without WebAssembly: ${stops.join("; ")}`);
    await old.close();
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
