// The page kept as an app, in a browser profile of its own as a person's:
// - after one visit it loads and plays with the server gone (a key gets
//   through: the text menu), "play again" after the goodbye too; requests the
//   service worker does not own still go to the network (and fail offline);
// - a new build at the same address: "a new version is ready" below the
//   picture, never over it, while the old build plays on; at the next start
//   every file comes from the new build and the cache holds only it;
// - a build whose files on the server are not all of it, or a storage quota
//   too small for it, keeps nothing, says so in the page, and the page plays
//   online as before;
// - Chromium finds the page installable; the manifest's icons are PNGs of the
//   sizes it states.
//   node offline.js
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const lib = require("./lib");
const { PNG } = lib.driver("pngjs");

const screen_ms = lib.screen_ms;
// How long a worker may take to fetch, check and store the whole page.
const keep_ms = 30000;
const ready = "press a key or tap to play";

// A copy of the page's folder in a temporary folder; with a marker, a
// different build: the marker in index.html and miraboo.js, and the worker
// written again for them by the build's own script.
function copySite(marker) {
  const dir = lib.tempDir();
  for (const name of fs.readdirSync(lib.site)) fs.copyFileSync(path.join(lib.site, name), path.join(dir, name));
  if (marker) {
    const page = path.join(dir, "index.html");
    fs.writeFileSync(page, fs.readFileSync(page, "utf8").replace(
      "<head>", `<head>\n<meta name="miraboo-build-marker" content="${marker}">`));
    fs.appendFileSync(path.join(dir, "miraboo.js"), `\n// ${marker}\n`);
    execFileSync("cmake", [`-DSITE=${dir}`, `-DTEMPLATE=${path.join(lib.root, "hosts/browser/service_worker.js")}`,
                           "-P", path.join(lib.root, "hosts/browser/service_worker.cmake")]);
  }
  return dir;
}

// The build a folder's worker keeps.
function buildOf(dir) {
  const found = /const build = "([0-9a-f]+)";/.exec(fs.readFileSync(path.join(dir, "service_worker.js"), "utf8"));
  lib.check(found, `${dir}/service_worker.js names no build`);
  return found[1];
}

// A fresh profile and its page; the page's errors collect in errors.
async function openProfile() {
  const dir = lib.tempDir();
  const context = await lib.launchProfile(dir);
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  return { dir, context, page, errors,
           async close() { await context.close(); fs.rmSync(dir, { recursive: true, force: true }); } };
}

// The names of the caches the page's origin holds.
const cacheNames = (page) => page.evaluate(() => caches.keys());

// Waits until the page's worker is active and its build stored whole.
async function waitKept(page, build) {
  await lib.waitFor(() => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && registration.active.state === "activated";
  }), keep_ms, "the service worker to be active");
  const names = await cacheNames(page);
  lib.check(JSON.stringify(names) === JSON.stringify([`miraboo-build-${build}`]),
            `the caches are ${JSON.stringify(names)}, not only build ${build}`);
}

// Waits for the start screen to say the program is ready.
async function waitReady(page, what) {
  let said = "";
  await lib.waitFor(async () => (said = await between(() => page.textContent("#start-hint"))) === ready, screen_ms,
                    () => `the start text ${what}; it says "${said}"`);
}

// Start, title, picture menu, the text menu (Alt-M) and back, then the exit
// prompt and its "Y": the goodbye screen.
async function playToGoodbye(page, what) {
  await page.keyboard.press("x");
  await lib.waitFor(async () => !(await page.isVisible("#start")), screen_ms, `the start screen to go ${what}`);
  await lib.shows(page, (c) => c.blue > 5000, `the title screen ${what}`);
  await page.keyboard.press("Space");
  const menu = await lib.shows(page, (c) => c.lightgreen > 5000, `the picture menu ${what}`);
  await page.keyboard.press("Alt+KeyM");
  await lib.shows(page, (c) => c.lightgreen < menu.lightgreen / 2, `the text menu after Alt-M ${what}`);
  await page.keyboard.press("Alt+KeyM");
  await lib.shows(page, (c) => c.lightgreen > 5000, `the picture menu after Alt-M again ${what}`);
  await page.keyboard.press("Escape");
  // Y again until the prompt has taken it (elsewhere Y does nothing).
  await lib.waitFor(async () => {
    if (await page.isVisible("#goodbye")) return true;
    await page.keyboard.press("y");
    return false;
  }, screen_ms, `the goodbye screen after Escape and Y ${what}`, 300);
}

// What check gives, or false while the page is between two documents (the
// handover to a new build starts the page again).
async function between(check) {
  try {
    return await check();
  } catch (error) {
    if (/context was destroyed|navigation/i.test(String(error))) return false;
    throw error;
  }
}

// Records where each response of the page's origin came from: its name
// (after "POST " for a POST) -> from the worker.
function watchResponses(page) {
  const seen = new Map();
  page.on("response", (response) => {
    const url = new URL(response.url());
    if (url.origin !== new URL(page.url()).origin) return;
    const method = response.request().method();
    const name = url.pathname.replace(/^\//, "") || "index.html";
    seen.set(method === "GET" ? name : `${method} ${name}`, response.fromServiceWorker());
  });
  return seen;
}

async function offlineAfterOneVisit(site) {
  const server = await lib.serve(site);
  const port = new URL(server.url).port;
  const { page, errors, close } = await openProfile();
  try {
    const url = `${server.url}?clock=${lib.clock}`;
    await page.goto(url);
    await waitKept(page, buildOf(site));
    lib.check(await page.isHidden("#offline-note"), "a note shows after the page was kept");
    await page.reload();
    await lib.waitFor(() => between(() => page.evaluate(() => navigator.serviceWorker.controller !== null)),
                      screen_ms, "the service worker to control the page");
    // Requests the worker does not own: another file, a POST, another origin.
    const others = (port) => page.evaluate(async (port) => {
      const tries = [fetch("elsewhere.txt"), fetch("index.html", { method: "POST", body: "x" }),
                     fetch(`http://localhost:${port}/index.html`, { mode: "no-cors" })];
      return Promise.all(tries.map((t) => t.then((r) => `answered ${r.status}`, () => "failed")));
    }, port);
    const responses = watchResponses(page);
    // Online they reach the server (which has no elsewhere.txt), not the worker.
    let answered = await others(port);
    lib.check(JSON.stringify(answered) === JSON.stringify(["answered 404", "answered 200", "answered 0"]),
              `online, the requests the worker does not own were ${answered}`);
    lib.check(responses.get("elsewhere.txt") === false && responses.get("POST index.html") === false,
              `online, the worker answered a request it does not own: ${JSON.stringify([...responses])}`);

    server.close();
    const seen = watchResponses(page);
    await page.reload();
    await waitReady(page, "offline");
    for (const name of ["index.html", "miraboo.js", "miraboo.wasm"])
      lib.check(seen.get(name) === true, `offline, ${name} came ${seen.has(name) ? "from the network" : "not"}`);
    answered = await others(port);
    lib.check(answered.every((a) => a === "failed"), `offline, the requests the worker does not own were ${answered}`);
    await playToGoodbye(page, "offline");

    seen.clear();
    await page.click("#again");
    await waitReady(page, 'after "play again" offline');
    lib.check(seen.get("index.html") === true && seen.get("miraboo.wasm") === true,
              `"play again" offline came from ${JSON.stringify([...seen])}`);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, 'the title screen after "play again" offline');
    lib.check(await page.isHidden("#offline-note"), "offline, the page shows a note");
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await close();
    server.close();
  }
}

// True when the boxes of two elements of the page overlap.
function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

async function newBuildAtTheNextStart(site) {
  const marker = "the second build";
  const second = copySite(marker);
  let server = await lib.serve(site);
  const port = new URL(server.url).port;
  const { page, errors, close } = await openProfile();
  try {
    await page.setViewportSize({ width: 1024, height: 768 });
    const url = `${server.url}?clock=${lib.clock}`;
    await page.goto(url);
    await waitKept(page, buildOf(site));
    server.close();
    server = await lib.serve(second, Number(port));

    // The next visit finds the new build; it installs while the old plays.
    await page.reload();
    await waitReady(page, "with the new build on the server");
    await lib.waitFor(() => page.isVisible("#offline-note"), keep_ms, "the note of a new version");
    const note = await page.textContent("#offline-note");
    lib.check(/new version is ready/.test(note), `the note says "${note}"`);
    lib.check(!(await page.$('meta[name="miraboo-build-marker"]')), "the new build's page came before the next start");
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the old build's title screen while the new one waits");
    const boxes = await page.evaluate(() => [document.getElementById("screen"), document.getElementById("offline-note")]
      .map((e) => { const b = e.getBoundingClientRect(); return { x: b.x, y: b.y, width: b.width, height: b.height }; }));
    lib.check(boxes[0].width > 500 && !overlap(boxes[0], boxes[1]),
              `the picture ${JSON.stringify(boxes[0])} and the note ${JSON.stringify(boxes[1])}`);

    // The next start: every file from the new build, kept, and only it.
    const seen = watchResponses(page);
    await page.reload();
    await lib.waitFor(() => between(() => page.$('meta[name="miraboo-build-marker"]')), screen_ms,
                      "the new build's page at the next start");
    await waitReady(page, "of the new build");
    for (const name of ["index.html", "miraboo.js", "miraboo.wasm"])
      lib.check(seen.get(name) === true, `at the next start ${name} came ${seen.has(name) ? "from the network" : "not"}`);
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      const text = async (name) => (await (await cache.match(name)).text());
      return { names, page: await text("index.html"), script: await text("miraboo.js"),
               marker: document.querySelector('meta[name="miraboo-build-marker"]').content,
               noted: !document.getElementById("offline-note").hidden };
    });
    lib.check(JSON.stringify(kept.names) === JSON.stringify([`miraboo-build-${buildOf(second)}`]),
              `the caches are ${JSON.stringify(kept.names)}, not only the new build ${buildOf(second)}`);
    lib.check(kept.marker === marker && kept.page.includes(marker) && kept.script.includes(marker),
              "the kept index.html or miraboo.js is not the new build's");
    lib.check(!kept.noted, "the new build shows a note");
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, "the new build's title screen");
    lib.check(errors.length === 0, `page errors: ${errors.join("; ")}`);
  } finally {
    await close();
    server.close();
    fs.rmSync(second, { recursive: true, force: true });
  }
}

// The worker that cannot keep the page: a page the browser says nothing
// about keeping, the game playing online, nothing kept.
async function notKept(site, how, prepare, said) {
  const server = await lib.serve(site);
  const { context, page, errors, close } = await openProfile();
  try {
    await prepare(context, page, server.url);
    await page.goto(`${server.url}?clock=${lib.clock}`);
    await lib.waitFor(() => page.isVisible("#offline-note"), keep_ms, `the page to say it was not kept ${how}`);
    let note = "";
    await lib.waitFor(async () => said.test((note = await page.textContent("#offline-note"))), screen_ms,
                      () => `a note that matches ${said} ${how}: "${note}"`);
    await waitReady(page, how);
    await page.keyboard.press("x");
    await lib.shows(page, (c) => c.blue > 5000, `the title screen ${how}`);
    const names = await cacheNames(page);
    lib.check(names.length === 0, `${how} the caches are ${JSON.stringify(names)}`);
    lib.check(errors.length === 0, `page errors ${how}: ${errors.join("; ")}`);
  } finally {
    await close();
    server.close();
  }
}

async function installable(site) {
  const server = await lib.serve(site);
  const { context, page, close } = await openProfile();
  try {
    await page.goto(server.url);
    await waitKept(page, buildOf(site));
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    lib.check(installabilityErrors.length === 0, `installability errors: ${JSON.stringify(installabilityErrors)}`);
    const { url, errors } = await cdp.send("Page.getAppManifest");
    lib.check(url === `${server.url}manifest.webmanifest` && errors.length === 0,
              `the manifest at ${url}: ${JSON.stringify(errors)}`);
  } finally {
    await close();
    server.close();
  }
  const manifest = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
  lib.check(manifest.name === "MIRABOO" && manifest.short_name === "MIRABOO" && manifest.display === "fullscreen" &&
            manifest.orientation === "landscape" && manifest.start_url === "./" && manifest.scope === "./",
            `the manifest says ${JSON.stringify(manifest)}`);
  const purposes = { any: [], maskable: [] };
  for (const icon of manifest.icons) {
    const png = PNG.sync.read(fs.readFileSync(path.join(site, icon.src)));
    lib.check(icon.type === "image/png" && icon.sizes === `${png.width}x${png.height}`,
              `${icon.src} is ${png.width}x${png.height}, the manifest says ${icon.type} ${icon.sizes}`);
    purposes[icon.purpose].push(png.width);
    if (icon.purpose !== "maskable") continue;
    let transparent = 0;
    for (let o = 3; o < png.data.length; o += 4) if (png.data[o] !== 255) ++transparent;
    lib.check(transparent === 0, `the maskable ${icon.src} has ${transparent} pixels not opaque`);
  }
  lib.check(purposes.any.includes(192) && purposes.any.includes(512) && Math.max(...purposes.maskable) >= 512,
            `the icons by purpose: ${JSON.stringify(purposes)}`);
}

lib.main("offline", async () => {
  const site = copySite();
  try {
    await offlineAfterOneVisit(site);
    await newBuildAtTheNextStart(site);
    // A file on the server that is not of the build the worker lists.
    const mixed = copySite();
    fs.appendFileSync(path.join(mixed, "miraboo.js"), "\n// not of this build\n");
    try {
      await notKept(mixed, "with a file of another build on the server", async () => {},
                    /could not be kept for playing offline: it plays while online/);
    } finally {
      fs.rmSync(mixed, { recursive: true, force: true });
    }
    await notKept(site, "with a storage quota too small", async (context, page, url) => {
      const cdp = await context.newCDPSession(page);
      await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(url).origin, quotaSize: 100000 });
    }, /storage is full/);
    await installable(site);
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
});
