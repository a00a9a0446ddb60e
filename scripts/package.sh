#!/usr/bin/env bash
# Builds the Debian package from a clean clone of this checkout's last commit, lists it, unpacks it
# into a throw-away root and checks what it installs there: the validators, the manual pages, the
# desktop's document type and launcher caches, lintian, and both programs run from the unpacked files.
# The package is left in build-package/. Takes 2 minutes on two cores with a warm compiler cache, 3.5 cold.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
started=$SECONDS
scripts/setup.sh --package

work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
step() { echo; echo "== $*"; }
fail() { echo "package.sh: $*" >&2; exit 1; }

step "clean clone of $(git rev-parse --short HEAD)"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "Note: uncommitted changes are not in the package; it is built from the last commit."
fi
git clone -q --no-local "$checkout" "$work/src"

step "release build with Debian's build flags"
# The flags a Debian package is built with: optimisation, hardening (fortify, stack protector,
# relro and bind-now) and build paths left out of the binaries. CMake does not read CPPFLAGS.
eval "$(cd "$work/src" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
export CCACHE_BASEDIR="$work/src" CCACHE_NOHASHDIR=1
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DCORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" -j "$(nproc)"

step "cpack -G DEB"
(cd "$work/build" && cpack -G DEB)
debs=("$work"/build/corvane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one corvane_*.deb, found: ${debs[*]}"
deb=${debs[0]}
mkdir -p build-package
cp "$deb" build-package/
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    [[ $depends =~ (^|, )$library( |,|$) ]] || fail "Depends lacks $library: $depends"
done

step "dependencies resolve (apt-get --simulate, nothing is installed)"
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; fail "the package's dependencies do not resolve"; }
grep -E '^(Inst|Conf) corvane ' "$work/apt.log"

step "lintian"
# Information tags are shown but do not fail: the .comment sections that CMake's strip keeps, and
# words of Qt's own strings that the spelling check stumbles on.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ $status -eq 0 ] || fail "lintian found errors or warnings"

step "unpacked into a throw-away root"
root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
id=org.brisken.Corvane

step "validators"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate-tree --no-net "$root"
for page in corvane corvane-calc; do
    file=$share/man/man1/$page.1.gz
    mandoc -Tlint -Wwarning "$file"
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
    lexgrog "$file"
done

step "what the desktop learns from the package's triggers"
# The same updates that shared-mime-info's and desktop-file-utils' triggers run on installation.
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
grep -q '<comment>Corvane calculation document</comment>' "$share/mime/application/x-corvane-document.xml" \
    || fail ".cvf documents are not known as \"Corvane calculation document\""
grep -q ':application/x-corvane-document:\*\.cvf' "$share/mime/globs2" || fail "*.cvf is not in globs2"
update-desktop-database "$share/applications"
grep -qx "application/x-corvane-document=$id.desktop;" "$share/applications/mimeinfo.cache" \
    || fail "the launcher does not open .cvf documents"
grep -x 'Exec=.*' "$share/applications/$id.desktop"
echo ".cvf: Corvane calculation document, opened by $id.desktop"

step "programs run from the unpacked files"
missing=$(ldd "$root/usr/bin/corvane" "$root/usr/bin/corvane-calc" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
usage=$("$root/usr/bin/corvane-calc" --help)
echo "${usage%%$'\n'*}"
expected=$(printf '01:00:05:00\t01;00;05;00\t01:00:05:00\t01:00:05:00\t01:00:05:00\t108150')
result=$("$root/usr/bin/corvane-calc" 01:00:00:00 + 00:00:05:00)
[ "$result" = "$expected" ] || fail "corvane-calc 01:00:00:00 + 00:00:05:00 gave: $result"
echo "corvane-calc 01:00:00:00 + 00:00:05:00 -> $result"

# corvane under the offscreen platform, with settings in a throw-away home.
run_corvane() {
    local seconds=$1
    shift
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/home" \
        QT_QPA_PLATFORM=offscreen timeout "$seconds" "$@"
}
mkdir -p "$work/home"
chmod 700 "$work/home"
document=$work/src/tests/documents/seeds/two-calculations.cvf

# The launcher's command with a document, as a double click runs it: the window must come up and
# stay until it is closed (here: stopped after 8 s).
exec_line=$(sed -n 's/^Exec=//p' "$share/applications/$id.desktop")
read -r -a command <<<"$exec_line"
command[0]=$root/usr/bin/${command[0]}
command=("${command[@]/\%f/$document}")
status=0
run_corvane 8 "${command[@]}" >"$work/launch.txt" 2>&1 || status=$?
[ $status -eq 124 ] || { cat "$work/launch.txt"; fail "the launcher's command ended early with status $status"; }
echo "Exec=$exec_line: the window ran with $(basename "$document") until stopped after 8 s"

status=0
run_corvane 10 "$root/usr/bin/corvane" --help >"$work/help.txt" 2>&1 || status=$?
if [ $status -eq 0 ]; then
    head -5 "$work/help.txt"
    if grep -q -- '--print-pdf' "$work/help.txt"; then
        run_corvane 60 "$root/usr/bin/corvane" --print-pdf "$work/log.pdf" --format 1 "$document"
        [ "$(head -c 5 "$work/log.pdf")" = "%PDF-" ] || fail "corvane --print-pdf wrote no PDF"
        echo "corvane --print-pdf wrote $(stat -c %s "$work/log.pdf") bytes of PDF"
    fi
elif [ $status -eq 124 ]; then
    # A build whose command line knows only document names opens its window instead.
    echo "corvane has no --help yet: it took the option for a document name and opened its window"
else
    cat "$work/help.txt"
    fail "corvane --help ended with status $status"
fi

step "done in $((SECONDS - started)) s: build-package/$(basename "$deb")"
