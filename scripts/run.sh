#!/usr/bin/env bash
# Installs what is missing, builds, and opens TOLV on this workstation's embedded database
# (the workstation folder and the database locator are created on the first run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${TOLV_BUILD_DIR:-build}/tolv" "$@"
