#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build, the program and its tests need and is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config git
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-mysql sqlite3
    mariadb-server mariadb-client
    libfreeimage-dev libsodium-dev libxlsxwriter-dev
    googletest libgtest-dev libgmock-dev libzxing-dev libbenchmark-dev poppler-utils
    fonts-dejavu-core
)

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
