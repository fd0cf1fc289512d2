// The page's service worker, served beside index.html: it keeps one build of
// the page (every file of the page's folder, listed below with its SHA-256
// when service_worker.cmake writes this worker at build time) in a cache
// named after that build, and answers the page's requests for those files
// from there, so the page loads and plays with no network after the first
// visit. Everything else (other paths, other origins, anything but GET) goes
// to the network untouched; the game's settings are not here but in the
// page's own storage.
//
// A new build is a new worker: it fetches every one of its files afresh,
// checks each against its hash and stores them all in a cache of its own, or
// none (a fault, a full storage quota: the old build stays, and the pages are
// told). Then it waits while an older build runs; the next start of the page
// (a reload, "play again", a new tab) hands over to it, and it deletes the
// older builds' caches. A page never mixes files of two builds.
"use strict";

const build = "@MIRABOO_BUILD@";
// name in the page's folder -> its SHA-256, in hex.
const files = @MIRABOO_FILES@;
const prefix = "miraboo-build-";
const cacheName = prefix + build;
const scope = new URL(self.registration.scope);

// Tells every page of this origin's scope what happened (the page shows it).
async function tell(message) {
  for (const client of await self.clients.matchAll({ type: "window", includeUncontrolled: true }))
    client.postMessage(message);
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

// Fetches every file of this build from the network (past the browser's HTTP
// cache), checks it against its hash, and stores them all in this build's
// cache; on any fault nothing of this build is kept and it throws.
async function storeBuild() {
  const fetched = await Promise.all(Object.entries(files).map(async ([name, sha256]) => {
    const response = await fetch(new URL(name, scope), { cache: "no-store" });
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const bytes = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest("SHA-256", bytes)) !== sha256)
      throw new Error(`${name} on the server is not of build ${build}`);
    // The bytes as they came (decoded), with the type the server gave them.
    const type = response.headers.get("Content-Type") || "application/octet-stream";
    return [name, new Response(bytes, { headers: { "Content-Type": type } })];
  }));
  try {
    const cache = await caches.open(cacheName);
    for (const [name, response] of fetched) await cache.put(new URL(name, scope), response);
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(storeBuild().catch(async (error) => {
    await tell({ miraboo: "not-kept", build, full: error.name === "QuotaExceededError",
                 reason: String(error) });
    throw error;
  }));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(prefix) && name !== cacheName) await caches.delete(name);
  })());
});

// "take over": sent by the page that starts while this build waits.
self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

// What a start of the page gets while a newer build waits: a page of no
// build that hands over to the newer one and starts again, from it. It asks
// for nothing more (not even the tab's icon): a request to this worker while
// it stops for the handover would start it again and keep the new build
// waiting.
const handover = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>MIRABOO</title>
<link rel="icon" href="data:,">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="theme-color" content="#000000"></head>
<body style="background: #000; color: #fff; font-family: sans-serif">
<p style="text-align: center; margin-top: 40vh">starting the new version…</p>
<script>
  var workers = navigator.serviceWorker;
  workers.addEventListener("controllerchange", function () { location.reload(); });
  workers.getRegistration().then(function (registration) {
    if (registration && registration.waiting) registration.waiting.postMessage("take over");
    else location.reload();
  });
</script></body></html>
`;

// The name in the page's folder that url stands for ("" is index.html);
// null for a url outside the scope.
function nameOf(url) {
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  try {
    return decodeURIComponent(url.pathname.slice(scope.pathname.length)) || "index.html";
  } catch (error) {
    return null;  // not a name of the folder
  }
}

async function answer(request, name) {
  // The handover page asks the waiting build to take over once this worker
  // is idle (asked from here, in this fetch, Chromium may let the new build
  // wait for minutes).
  if (request.mode === "navigate" && name === "index.html" && self.registration.waiting)
    return new Response(handover, { headers: { "Content-Type": "text/html; charset=utf-8" } });
  const kept = await caches.match(new URL(name, scope), { cacheName });
  // Not kept only when the browser has cleared the storage since.
  return kept || fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const name = nameOf(new URL(request.url));
  if (name === null || !Object.prototype.hasOwnProperty.call(files, name)) return;
  event.respondWith(answer(request, name));
});
