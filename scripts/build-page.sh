#!/bin/sh
# Builds the browser page with Emscripten, installing nothing (scripts/web
# installs what is missing first; the browser_page_build test runs this alone).
# Makes build-web/ (index.html, miraboo.js, miraboo.wasm, the manifest, the
# icons and the service worker that keeps them for playing offline: the
# folder to put on any static web server) and build-single/miraboo.html (one
# file that works when opened from disk). The Emscripten build itself stays in
# build-em/ (with build-em/native-art/, the native make_art that draws the
# icons).
set -e
cd "$(dirname "$0")/.."
for tool in emcmake node; do
    command -v "$tool" >/dev/null || { echo "build-page.sh: $tool is missing (scripts/deps.sh web)" >&2; exit 1; }
done
# Emscripten's JavaScript steps need Debian's system Node.js modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S . -B build-em -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-em --target web_page -j "$(nproc)"
mkdir -p build-web build-single
for f in build-em/site/*; do
    cmp -s "$f" "build-web/${f##*/}" || cp "$f" "build-web/${f##*/}"
done
cmp -s build-em/miraboo.html build-single/miraboo.html || cp build-em/miraboo.html build-single/miraboo.html
for f in build-web/miraboo.wasm build-web/miraboo.js build-web/index.html build-single/miraboo.html; do
    echo "$f: $(wc -c <"$f") bytes, $(gzip -9c "$f" | wc -c) compressed"
done
