#!/bin/sh
# Installs the browser tests' drivers (package-lock.json) when they are missing;
# scripts/test runs it before the tests, which install nothing themselves.
# npm ci takes the packages from npm's cache when they are there (offline too).
# The browser is Debian's chromium: no driver may download one of its own.
set -e
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
[ -d node_modules/playwright-core ] && [ -d node_modules/pngjs ] && exit 0
npm ci --no-audit --no-fund
