// Players in the page: "add a player" takes a name by the program's own rule
// (a bad one is refused with the program's reason) and keeps it in the
// browser's storage (players.txt); after a reload the player's button is
// there, and a tap on it starts the game as that player: the settings file
// and the practice record are kept under "players/NAME/...", none at the top.
// Started by a key instead, the game asks who is playing (its mark shows) and
// the digit plays as that player. "for parents" shows the program's report
// of the records kept, naming the player and the game played.
//   node players.js
"use strict";
const lib = require("./lib");

// What the page's storage holds: key -> text.
function stored(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open("miraboo", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("files");
    open.onsuccess = () => {
      const files = {};
      const cursor = open.result.transaction("files").objectStore("files").openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { open.result.close(); resolve(files); return; }
        files[c.key] = new TextDecoder().decode(c.value);
        c.continue();
      };
    };
    open.onerror = () => resolve({});
  }));
}

// Pixels of the mark's brown (the "who is playing?" screen's arrow) and of blue.
function marks(page) {
  return page.evaluate(() => {
    const c = window.miraboo.screenPixels();
    const n = { brown: 0, blue: 0 };
    for (let o = 0; o < c.data.length; o += 4) {
      const rgb = (c.data[o] << 16) | (c.data[o + 1] << 8) | c.data[o + 2];
      if (rgb === 0xaa5500) ++n.brown;
      if (rgb === 0x0000aa) ++n.blue;
    }
    return n;
  });
}

async function waitStored(page, test, what) {
  let files = null;
  return lib.waitFor(async () => test(files = await stored(page)) && files, lib.screen_ms,
                     () => `${what}; the storage holds ${JSON.stringify(Object.keys(files || {}))}`);
}

const count = (text, part) => (text || "").split(part).length - 1;

lib.main("players", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const errors = [];
    const page = await browser.newPage();
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.goto(`${server.url}?clock=${lib.clock}`);
    lib.check(await page.locator("button.player").count() === 0, "player buttons before any was added");

    await page.fill("#player-name", "An/na");
    await page.click("#add-player button");
    await lib.waitFor(async () => /no letter, digit, space or hyphen/.test(await page.textContent("#player-fault")),
                      lib.screen_ms, "the program's reason for refusing An/na");
    lib.check(await page.locator("button.player").count() === 0, "a refused name got a button");
    lib.check(await page.isVisible("#start"), "adding a player started the game");

    await page.fill("#player-name", "Anna");
    await page.click("#add-player button");
    await page.waitForSelector("button.player:has-text('Anna')", { timeout: lib.screen_ms });
    await waitStored(page, (f) => f["players.txt"] === "Anna\n", "players.txt kept with Anna");
    lib.check(await page.textContent("#player-fault") === "", "a fault is still shown after a good name");

    // After a reload the button is there; a tap starts the game as Anna.
    await page.reload();
    await page.click("button.player:has-text('Anna')", { timeout: lib.screen_ms });
    await lib.shows(page, (c) => c.blue > 5000, "the title screen");
    await page.keyboard.press("Space");
    const menu = await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu");
    await page.keyboard.press("Space");
    await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2, "EQUATION");
    let files = await waitStored(page, (f) => "players/Anna/miraboo.dat" in f &&
                                 count(f["players/Anna/miraboo-record.csv"], ",Anna,EQUATION,start,") === 1,
                                 "Anna's settings and the game's start kept under players/Anna/");
    lib.check(!("miraboo.dat" in files) && !("miraboo-record.csv" in files),
              `files kept at the top too: ${JSON.stringify(Object.keys(files))}`);
    await page.keyboard.press("Escape");
    await waitStored(page, (f) => /,Anna,EQUATION,end,[^\r\n]*,esc\r\n$/.test(f["players/Anna/miraboo-record.csv"]),
                     "the game's end by ESC kept in Anna's record");

    // A key on the start screen: the game asks who is playing; "1" is Anna.
    await page.reload();
    await page.waitForSelector("button.player:has-text('Anna')", { timeout: lib.screen_ms });
    await page.keyboard.press("x");
    let seen = null;
    await lib.waitFor(async () => { seen = await marks(page); return seen.brown > 0 && seen.blue > 3000; },
                      lib.screen_ms, () => `the "who is playing?" screen (${JSON.stringify(seen)})`);
    await page.keyboard.press("1");
    await lib.waitFor(async () => { seen = await marks(page); return seen.brown === 0 && seen.blue > 5000; },
                      lib.screen_ms, () => `the title after the choice (${JSON.stringify(seen)})`);
    await page.keyboard.press("Space");
    const again = await lib.shows(page, (c) => c.lightgreen > 5000, "the picture menu as Anna");
    await page.keyboard.press("Space");
    await lib.shows(page, (c) => c.lightgreen < again.lightgreen / 2, "EQUATION as Anna");
    await page.keyboard.press("Escape");
    files = await waitStored(page, (f) => count(f["players/Anna/miraboo-record.csv"], ",Anna,EQUATION,start,") === 2 &&
                             count(f["players/Anna/miraboo-record.csv"], ",Anna,EQUATION,end,") === 2,
                             "the second game's start and end in Anna's record");
    lib.check(!("miraboo.dat" in files), "the chosen player's settings were kept at the top");

    // "for parents": the report of the records kept.
    await page.reload();
    await page.click("#parents", { timeout: lib.screen_ms });
    await page.waitForSelector("#report:not([hidden])", { timeout: lib.screen_ms });
    let html = "";
    await lib.waitFor(async () => {
      const frame = page.frames().find((f) => /^blob:/.test(f.url()));
      html = frame ? await frame.content() : "";
      return /<h1>Anna<\/h1>/.test(html) && /EQUATION/.test(html);
    }, lib.screen_ms, () => `the report naming Anna and EQUATION; it shows ${JSON.stringify(html.slice(0, 300))}`);
    lib.check(!/<script/i.test(html), "the report holds a script");
    await page.click("#report-close");
    lib.check(await page.isHidden("#report") && await page.isVisible("#start"),
              "closing the report did not leave the start screen");
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
