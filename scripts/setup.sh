#!/usr/bin/env bash
# Installs the system packages that building, running and testing Corvane need, when missing; with
# --package, also those that scripts/package.sh checks the Debian package with.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config ccache clang-format
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
    libbenchmark-dev
    xvfb xauth xdotool imagemagick openbox fonts-dejavu-core
    desktop-file-utils appstream shared-mime-info mandoc man-db
    dbus at-spi2-core python3-pyatspi procps poppler-utils xclip
)
if [ "${1:-}" = "--package" ]; then
    packages+=(dpkg-dev lintian)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
