#!/usr/bin/env bash
# Installs what is missing (the test tools and the MariaDB server too), builds, and runs the
# whole test suite. The database tests run on SQLite, and on MariaDB too when TOLV_TEST_MYSQL
# names a server (see scripts/mariadb-test-server.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --testes
build=${TOLV_BUILD_DIR:-build}
# A tree first configured by run.sh, before GoogleTest was installed, has no tests yet.
if [ -f "$build/build.ninja" ] && ! grep -q 'tolv_store_tests' "$build/build.ninja"; then
    cmake -S . -B "$build"
fi
scripts/build.sh
if [ -n "${TOLV_TEST_MYSQL:-}" ]; then
    echo "Testes no MariaDB: $TOLV_TEST_MYSQL"
else
    echo "Testes no SQLite"
fi
ctest --test-dir "$build" --output-on-failure --no-tests=error -j2
