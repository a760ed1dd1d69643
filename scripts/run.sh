#!/usr/bin/env bash
# Installs what is missing to build and run the program (no database server, no test tools),
# builds it, and opens TOLV on this workstation's embedded database (the workstation folder
# and the database locator are created on the first run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh tolv
exec "${TOLV_BUILD_DIR:-build}/tolv" "$@"
