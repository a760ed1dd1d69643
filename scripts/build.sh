#!/usr/bin/env bash
# Configures (once) and builds the program and its tests with Ninja and ccache.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TOLV_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j2
