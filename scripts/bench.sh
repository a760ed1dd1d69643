#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in their own tree (build-bench), runs them
# all on the "grande" sample shop and prints one table: each operation's median beside the
# floor of the same operation measured on this machine in the same run.
#
# The sample shop is generated once and kept in build-bench/demo-grande; delete that
# folder to generate it again. Results (JSON and each benchmark's output) go to
# build-bench/bench-results. Arguments are passed to every benchmark (e.g.
# --benchmark_filter=op/sale_line).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-bench"
results="$build/bench-results"

scripts/install-deps.sh --testes
if ! command -v python3 >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y -qq --no-install-recommends python3
fi

if ! grep -q '^TOLV_BUILD_BENCH:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null ||
    ! grep -q '^TOLV_BUILD_TESTS:BOOL=OFF' "$build/CMakeCache.txt"; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
fi
cmake --build "$build" -j2

# The sample shop, made once. It is generated beside its final place and moved there only
# when complete, so an interrupted generation is never taken for a shop.
shop="$build/demo-grande/Estoque.db"
if [ ! -f "$shop" ]; then
    echo "Gerando a loja de exemplo \"grande\" (uma vez só)..."
    rm -rf "$build/demo-grande.tmp"
    if "$build/tolv" --home "$build/demo-grande.tmp" demo --escala grande --semente 1 \
        >"$build/demo-grande.log" 2>&1 && [ -f "$build/demo-grande.tmp/Estoque.db" ]; then
        rm -rf "$build/demo-grande"
        mv "$build/demo-grande.tmp" "$build/demo-grande"
    else
        echo "A loja de exemplo não pôde ser gerada (ver $build/demo-grande.log);"
        echo "cada medida usa os dados que ela mesma monta."
        rm -rf "$build/demo-grande.tmp"
    fi
fi
if [ -f "$shop" ]; then
    export TOLV_BENCH_DB="$shop"
else
    unset TOLV_BENCH_DB
fi

# Temporary databases on the same disk as the shop, not on a memory file system.
export TMPDIR="$build/tmp"
export QT_QPA_PLATFORM=offscreen
rm -rf "$results" "$TMPDIR"
mkdir -p "$results" "$TMPDIR"

failed=0
for binary in "$build"/bench/bench_*; do
    [ -f "$binary" ] && [ -x "$binary" ] || continue
    name=$(basename "$binary")
    echo "== $name"
    if ! "$binary" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" \
        >"$results/$name.log" 2>&1; then
        echo "   falhou (ver $results/$name.log)"
        failed=1
    fi
done
rm -rf "$TMPDIR"

echo
python3 scripts/bench_table.py "$results"
exit $failed
