#!/usr/bin/env bash
# A throw-away MariaDB server for the test suite: its own data folder and socket under
# the given folder, no network port. Usage:
#   scripts/mariadb-test-server.sh start DIR   prints the TOLV_TEST_MYSQL value
#   scripts/mariadb-test-server.sh stop DIR
set -euo pipefail
action=${1:?start|stop}
dir=${2:?folder}
sock="$dir/mysqld.sock"
pidfile="$dir/mysqld.pid"

case "$action" in
start)
    mkdir -p "$dir"
    if [ ! -d "$dir/data/mysql" ]; then
        mariadb-install-db --no-defaults --user="$(id -un)" --datadir="$dir/data" \
            --skip-test-db --auth-root-authentication-method=socket >"$dir/install.log" 2>&1 || {
            cat "$dir/install.log" >&2
            exit 1
        }
    fi
    mariadbd --no-defaults --user="$(id -un)" --datadir="$dir/data" --socket="$sock" \
        --pid-file="$pidfile" --skip-networking --log-error="$dir/error.log" \
        --innodb-buffer-pool-size=128M --innodb-flush-log-at-trx-commit=2 \
        --character-set-server=utf8mb4 --collation-server=utf8mb4_bin >/dev/null 2>&1 &
    for _ in $(seq 1 120); do
        if mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1; then
            echo "mysql://$(id -un)@localhost/?socket=$sock"
            exit 0
        fi
        sleep 0.5
    done
    echo "O servidor MariaDB de teste não iniciou:" >&2
    tail -n 30 "$dir/error.log" >&2 || true
    exit 1
    ;;
stop)
    if [ -S "$sock" ]; then
        mariadb-admin --no-defaults --socket="$sock" -uroot shutdown >/dev/null 2>&1 || true
    fi
    if [ -f "$pidfile" ]; then
        pid=$(cat "$pidfile" 2>/dev/null || true)
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    fi
    ;;
*)
    echo "uso: $0 start|stop PASTA" >&2
    exit 2
    ;;
esac
