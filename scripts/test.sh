#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. The database tests run
# on SQLite, and on MariaDB too when TOLV_TEST_MYSQL names a server
# (see scripts/mariadb-test-server.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build=${TOLV_BUILD_DIR:-build}
if [ -n "${TOLV_TEST_MYSQL:-}" ]; then
    echo "Testes no MariaDB: $TOLV_TEST_MYSQL"
else
    echo "Testes no SQLite"
fi
ctest --test-dir "$build" --output-on-failure -j2
