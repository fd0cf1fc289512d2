#!/bin/sh
# Configures and builds into BUILD_DIR (default build/); extra arguments go to cmake.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
