// What the browser tests share: Debian's Chromium driven by playwright-core
// (never a browser of its own), a static server for the page's folder, and
// the native executable for the same runs headless.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { chromium } = require("playwright-core");

const root = path.resolve(__dirname, "../..");
const site = process.env.MIRABOO_SITE || path.join(root, "build-web");
const singleFile = process.env.MIRABOO_SINGLE || path.join(root, "build-single/miraboo.html");

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  // Debian's /usr/bin/chromium is a wrapper script around this binary.
  if (fs.existsSync("/usr/lib/chromium/chromium")) return "/usr/lib/chromium/chromium";
  return execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
}

async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"],
  });
}

// Serves the folder on a free port of localhost; resolves with { url, close }.
function serve(folder = site) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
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
    server.listen(0, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

function tempDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "miraboo-browser-"));
}

// Fails the test with a message.
function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Runs a test body, prints its outcome and sets the exit status.
function main(name, body) {
  body().then(
    () => { console.log(`${name}: ok`); process.exit(0); },
    (err) => { console.error(`${name}: FAILED\n${err && err.stack ? err.stack : err}`); process.exit(1); });
}

module.exports = { root, site, singleFile, launch, serve, tempDir, check, main };
