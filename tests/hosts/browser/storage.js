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
const { execFileSync } = require("child_process");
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
    try {
      execFileSync(native, ["--headless", "--keys=@1500 space +1500 alt-m +1500 enter +1000 enter +1000 enter +1000 enter",
                            "--until=10000"],
                   { cwd: dir, stdio: ["ignore", "ignore", "inherit"] });
    } catch (err) {
      lib.check(err.status === 124, `the native game ended with status ${err.status}`);
    }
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

// Light green pixels on the page's screen: the picture menu has thousands.
async function lightGreen(page) {
  return (await lib.colours(page)).lightgreen;
}

// Start, title, picture menu, EQUATION chosen: the light green of the menu
// and then of the game's screen.
async function chooseEquation(page) {
  await page.keyboard.press("x");
  await page.waitForTimeout(1500);
  await page.keyboard.press("Space");
  await page.waitForTimeout(1500);
  const menu = await lightGreen(page);
  await page.keyboard.press("Space");
  await page.waitForTimeout(3000);
  return [menu, await lightGreen(page)];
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
    await page.goto(server.url);
    await store(page, Array.from(damaged));
    await page.reload();
    await page.keyboard.press("x");
    await page.waitForTimeout(1500);
    await page.keyboard.press("Space");
    await page.waitForTimeout(1500);
    await page.keyboard.press("Alt+KeyM");
    await page.waitForTimeout(1500);
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press("Enter");
      await page.waitForTimeout(1000);
    }
    const got = await lib.storedSettings(page);
    lib.check(JSON.stringify(got) === JSON.stringify(want),
              `from the damaged file the page stored ${JSON.stringify(got)}, the native game ${JSON.stringify(want)}`);
    await context.close();

    const blocked = await browser.newContext();
    const second = await blocked.newPage();
    second.on("pageerror", (e) => errors.push(String(e)));
    await second.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("blocked", "SecurityError"); } });
    });
    await second.goto(server.url);
    const [menu2, game2] = await chooseEquation(second);
    lib.check(menu2 > 5000 && game2 < menu2 / 2, `no EQUATION with the storage blocked (${menu2}, ${game2})`);
    const inMemory = await second.evaluate(() => Array.from(FS.readFile("miraboo.dat")));
    lib.check(inMemory.length > 0, "with the storage blocked the game kept no settings in memory");
    await blocked.close();

    const old = await browser.newContext();
    const third = await old.newPage();
    // The program's script stops at once, saying why; nothing else goes wrong.
    const stops = [];
    third.on("pageerror", (e) => stops.push(String(e)));
    await third.addInitScript(() => { delete window.WebAssembly; });
    await third.goto(server.url);
    await third.keyboard.press("x");
    await third.waitForTimeout(500);
    const hint = await third.textContent("#start-hint");
    lib.check(/no WebAssembly/.test(hint), `without WebAssembly the page says: ${hint}`);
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
