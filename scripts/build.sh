#!/usr/bin/env bash
# Configures (once) and builds with Ninja and ccache: the given targets (e.g. tolv), or
# everything, the tests included when GoogleTest is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TOLV_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ $# -gt 0 ]; then
    cmake --build "$build" -j2 --target "$@"
else
    cmake --build "$build" -j2
fi
