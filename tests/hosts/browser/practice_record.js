// The practice record in the page: the record of earlier visits, kept in the
// browser's storage, is downloaded whole from the start screen (which the
// button does not leave); a game started and stopped with ESC adds its start
// and end lines after the earlier ones, kept in the storage as the game
// starts and ends, with one header; the goodbye screen downloads the same.
//   node practice_record.js
"use strict";
const fs = require("fs");
const lib = require("./lib");

const RECORD = "miraboo-record.csv";
const earlier = "time,player,game,event,operation,joystick,eq_format,top_number,problem,answers," +
                "first_try_right,seconds,how_ended\r\n" +
                "2026-12-24 17:00:00,,PATTERNS,start,2,0,0,9,,,,,\r\n";

function storeRecord(page, text) {
  return page.evaluate(([name, text]) => new Promise((resolve, reject) => {
    const open = indexedDB.open("miraboo", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("files");
    open.onsuccess = () => {
      const t = open.result.transaction("files", "readwrite");
      t.objectStore("files").put(new TextEncoder().encode(text), name);
      t.oncomplete = () => { open.result.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
    open.onerror = () => reject(open.error);
  }), [RECORD, text]);
}

function storedRecord(page) {
  return page.evaluate((name) => new Promise((resolve) => {
    const open = indexedDB.open("miraboo", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("files");
    open.onsuccess = () => {
      const get = open.result.transaction("files").objectStore("files").get(name);
      get.onsuccess = () => {
        open.result.close();
        resolve(get.result ? new TextDecoder().decode(get.result) : null);
      };
    };
    open.onerror = () => resolve(null);
  }), RECORD);
}

// The text of the download the button gives.
async function download(page, button) {
  const [got] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
  return fs.readFileSync(await got.path(), "utf8");
}

lib.main("practice_record", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const errors = [];
    const context = await browser.newContext({ acceptDownloads: true });
    const page = await context.newPage();
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto(`${server.url}?clock=${lib.clock}`);
    await storeRecord(page, earlier);
    await page.reload();

    const first = await download(page, "#start-record");
    lib.check(first === earlier, `the start screen downloaded ${JSON.stringify(first)}`);
    lib.check(await page.isVisible("#start"), "the download button started the game");

    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the title screen");
    await page.keyboard.press("Space");
    const menu = await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu");
    await page.keyboard.press("Space");
    await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2, "EQUATION");
    let kept = null;
    await lib.waitFor(async () => /\r\n[^\r\n]*,,EQUATION,start,[^\r\n]*\r\n$/.test(kept = await storedRecord(page)),
                      lib.screen_ms, () => `the game's start kept after the earlier record; it holds ${JSON.stringify(kept)}`);
    await page.keyboard.press("Escape");
    await lib.waitFor(async () => /,,EQUATION,end,[^\r\n]*,esc\r\n$/.test(kept = await storedRecord(page)),
                      lib.screen_ms, () => `the game's end by ESC kept; it holds ${JSON.stringify(kept)}`);
    lib.check(kept.startsWith(earlier), `the earlier record is not kept first: ${JSON.stringify(kept)}`);
    const lines = kept.slice(earlier.length).split("\r\n");
    lib.check(lines.pop() === "" && lines.every((l) => /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,,EQUATION,/.test(l)),
              `this visit's lines are not whole lines of EQUATION: ${JSON.stringify(lines)}`);
    lib.check(/,start,/.test(lines[0]) && /,problem,/.test(lines[1]) && /,end,/.test(lines[lines.length - 1]),
              `this visit's lines: ${JSON.stringify(lines)}`);

    // Back in the picture menu: ESC, Y, the goodbye screen.
    await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu after ESC");
    await page.keyboard.press("Escape");
    // Y again until the prompt has taken it (elsewhere Y does nothing).
    await lib.waitFor(async () => {
      if (await page.isVisible("#goodbye")) return true;
      await page.keyboard.press("y");
      return false;
    }, lib.screen_ms, "the goodbye screen", 300);
    const last = await download(page, "#goodbye-record");
    lib.check(last === kept, `the goodbye screen downloaded ${JSON.stringify(last)}, the storage holds ${JSON.stringify(kept)}`);
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
