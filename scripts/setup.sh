#!/usr/bin/env bash
# Installs the Debian packages a task needs, when they are missing:
#   scripts/setup.sh            building and running Corvane (scripts/run.sh)
#   scripts/setup.sh --test     also what the tests and the format check need (scripts/test.sh)
#   scripts/setup.sh --package  building, and what making and checking the Debian package needs
#                               (scripts/package.sh)
set -euo pipefail
# Compiling, and what the program needs to run on the desktop (Qt's platform plugins come with
# qt6-base-dev; a font so that text shows where the desktop has none of its own).
packages=(
    build-essential cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev fonts-dejavu-core
)
# The test suites: the format check, the benchmarks' library, the real-window journeys (an X server,
# a window manager, the accessibility bus, keyboard and clipboard tools, screenshots), the
# validators the packaging tests run, PDF text for the printing tests.
test_packages=(
    clang-format libbenchmark-dev
    xvfb xauth xdotool imagemagick openbox
    dbus at-spi2-core python3-pyatspi procps xclip
    desktop-file-utils appstream shared-mime-info mandoc man-db poppler-utils
)
# The Debian package's build flags, its checks and the caches its install updates.
package_packages=(
    dpkg-dev lintian desktop-file-utils appstream shared-mime-info mandoc man-db
)
case "${1:-}" in
"") ;;
--test) packages+=("${test_packages[@]}") ;;
--package) packages+=("${package_packages[@]}") ;;
*)
    echo "usage: scripts/setup.sh [--test | --package]" >&2
    exit 2
    ;;
esac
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
