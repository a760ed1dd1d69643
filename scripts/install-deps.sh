#!/usr/bin/env bash
# Installs, on Debian 12, what is missing to build and run the program. With --testes it also
# installs what the test suite and the benchmarks need: the MariaDB server (which Debian starts
# as a system service, so it is never installed just to run the program), GoogleTest, zxing,
# Google Benchmark, the PDF tools, the spreadsheet readers that check the written .xls (xlrd)
# and .xlsx (openpyxl) files, and mdb-export, which reads the Access test files independently.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config git
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-mysql libsqlite3-dev
    libfreeimage-dev libsodium-dev libxlsxwriter-dev mdbtools-dev
    fonts-dejavu-core
)
if [ "${1:-}" = "--testes" ]; then
    packages+=(
        mariadb-server mariadb-client sqlite3
        googletest libgtest-dev libgmock-dev libzxing-dev libbenchmark-dev poppler-utils
        python3-xlrd python3-openpyxl mdbtools
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalando: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
