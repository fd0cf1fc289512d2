#!/bin/sh
# Configures and builds into BUILD_DIR (default build/); extra arguments go to cmake.
#   DEPS=play|test|none  the package group to install first (default test; none: no install)
#   TARGET=NAME          build only that target (default: everything configured)
set -e
cd "$(dirname "$0")/.."
[ "${DEPS:-test}" = none ] || sh scripts/deps.sh "${DEPS:-test}"
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" ${TARGET:+--target "$TARGET"}
