// The page around the game: "loading…" until the program can start, the
// start text once it can; the head (language, description, theme colour, the
// bee as the tab's icon, small); the message without JavaScript; the message in the
// page when the browser gives it no storage, and none when it does.
//   node shell.js
"use strict";
const lib = require("./lib");

const hint = (page) => page.textContent("#start-hint");

lib.main("shell", async () => {
  const server = await lib.serve();
  const browser = await lib.launch();
  try {
    const errors = [];
    const url = `${server.url}?clock=${lib.clock}`;

    // The program's WebAssembly held back until the loading text was seen.
    const context = await browser.newContext();
    const page = await context.newPage();
    page.on("pageerror", (e) => errors.push(String(e)));
    let release, held = new Promise((resolve) => { release = resolve; }), asked = false;
    await page.route("**/miraboo.wasm", async (route) => { asked = true; await held; await route.continue(); });
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await lib.waitFor(() => asked, lib.screen_ms, "the page to ask for the program");
    let said = await hint(page);
    lib.check(said === "loading…", `while the program loads the start screen says "${said}"`);
    release();
    await lib.waitFor(async () => (said = await hint(page)) === "press a key or tap to play", lib.screen_ms,
                      () => `the start text once the program is ready; it says "${said}"`);
    lib.check(!(await page.isVisible("#storage-note")), "the no-storage message shows with storage");

    const head = await page.evaluate(() => {
      const meta = (name) => { const m = document.querySelector(`meta[name="${name}"]`); return m && m.content; };
      const icon = document.querySelector('link[rel="icon"]');
      return { lang: document.documentElement.lang, description: meta("description"),
               theme: meta("theme-color"), icon: icon && icon.href };
    });
    lib.check(head.lang === "en", `the page's language is "${head.lang}"`);
    lib.check(/MIRABOO/.test(head.description || "") && /children/.test(head.description),
              `the page's description is "${head.description}"`);
    lib.check(/^#[0-9a-f]{6}$/i.test(head.theme || ""), `the theme colour is "${head.theme}"`);
    lib.check(head.icon === `${server.url}icon-32.png`, `the icon is ${head.icon}`);
    await lib.checkTabIcon(page);
    // The icon draws: a picture the browser can decode, with the bee's yellow.
    const icon = await page.evaluate((href) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => {
        const c = document.createElement("canvas");
        c.width = c.height = 32;
        const g = c.getContext("2d");
        g.drawImage(img, 0, 0, 32, 32);
        const d = g.getImageData(0, 0, 32, 32).data;
        let yellow = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] > 200 && d[i + 1] > 200 && d[i + 2] < 120 && d[i + 3] > 200) ++yellow;
        resolve(yellow);
      };
      img.onerror = () => resolve(-1);
      img.src = href;
    }), head.icon);
    lib.check(icon > 100, `the icon has ${icon} yellow pixels`);
    await context.close();

    // Without JavaScript.
    const still = await browser.newContext({ javaScriptEnabled: false });
    const plain = await still.newPage();
    await plain.goto(url);
    // The message stands above the start screen, which cannot start anything.
    said = await plain.evaluate(() => {
      const at = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
      const cover = at && at.closest(".cover");
      return cover && cover.parentElement.tagName === "NOSCRIPT" ? cover.innerText : null;
    });
    lib.check(said === "MIRABOO needs JavaScript to run.",
              `without JavaScript the page's middle shows ${JSON.stringify(said)}`);
    await still.close();

    // With the storage blocked.
    const blocked = await browser.newContext();
    const second = await blocked.newPage();
    second.on("pageerror", (e) => errors.push(String(e)));
    await second.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("blocked", "SecurityError"); } });
    });
    await second.goto(url);
    await lib.waitFor(() => second.isVisible("#storage-note"), lib.screen_ms,
                      "the page to say the settings last only for this visit");
    said = await second.textContent("#storage-note");
    lib.check(/only for this visit/.test(said), `with the storage blocked the page says "${said}"`);
    lib.check(await hint(second) === "press a key or tap to play", "with the storage blocked no start text");
    await blocked.close();
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await browser.close();
    server.close();
  }
});
