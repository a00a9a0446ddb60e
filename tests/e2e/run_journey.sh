#!/usr/bin/env bash
# Runs one end-to-end journey against the real program on a private desktop: Xvfb, a D-Bus session,
# the accessibility bus, optionally a window manager, then the journey's driver (journeys.py).
#
#   run_journey.sh PROGRAM JOURNEY [--window-manager]
#
# Everything it starts lives in a temporary folder (HOME, XDG_CONFIG_HOME, the buses' sockets) and is
# ended when the journey ends, fails, or outlasts CORVANE_E2E_LIMIT seconds (120 by default).
# Exits 77 (skipped) when a tool of the desktop is missing.
set -u

readonly skip=77
readonly here="$(cd "$(dirname "$0")" && pwd)"
readonly limit="${CORVANE_E2E_LIMIT:-120}"
readonly python=/usr/bin/python3
readonly bus_launcher=/usr/libexec/at-spi-bus-launcher

if [ $# -lt 2 ]; then
    echo "usage: $0 PROGRAM JOURNEY [--window-manager]" >&2
    exit 2
fi
program="$(realpath -- "$1" 2>/dev/null || echo "$1")"
journey="$2"
window_manager=false
[ "${3:-}" = "--window-manager" ] && window_manager=true

missing() {
    echo "SKIP: $1 is missing (scripts/setup.sh installs it)"
    exit "$skip"
}
command -v Xvfb >/dev/null || missing "Xvfb (xvfb)"
command -v dbus-daemon >/dev/null || missing "dbus-daemon (dbus)"
command -v dbus-send >/dev/null || missing "dbus-send (dbus)"
command -v xdotool >/dev/null || missing "xdotool"
[ -x "$bus_launcher" ] || missing "at-spi-bus-launcher (at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || missing "pyatspi for $python (python3-pyatspi)"
if $window_manager; then
    command -v openbox >/dev/null || missing "openbox"
fi
if [ ! -x "$program" ]; then
    echo "FAIL: no program at $program" >&2
    exit 1
fi

workdir="$(mktemp -d "${TMPDIR:-/tmp}/corvane-e2e.XXXXXX")"
started=()
cleaned=false

# Every process the journey started, and whatever they started in turn (the accessibility bus's own
# daemon, its registry, the program), is ended by its id: politely first, then for good.
descendants() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}
# Still running: there and not a zombie waiting for its parent.
running() {
    local state
    state="$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}
cleanup() {
    $cleaned && return
    cleaned=true
    # The watchdog, woken by its sleep being ended here, must not report the journey as stopped.
    trap '' USR1
    local pids=() pid
    for pid in "${started[@]}"; do
        pids+=($(descendants "$pid") "$pid")
    done
    pids+=($(descendants $$))
    [ ${#pids[@]} -gt 0 ] && kill -TERM "${pids[@]}" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        local alive=()
        for pid in "${pids[@]}"; do
            running "$pid" && alive+=("$pid")
        done
        [ ${#alive[@]} -eq 0 ] && break
        sleep 0.2
    done
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'echo "FAIL: journey $journey outlasted ${limit}s and was stopped" >&2; exit 1' USR1
trap 'exit 1' INT TERM HUP

# The watchdog: the journey stops by itself whatever hangs.
(
    sleep "$limit"
    kill -USR1 $$ 2>/dev/null
) &
watchdog=$!
started+=("$watchdog")

# A line that a starting process writes into a file, waited for within a few seconds.
await_line() {
    local file="$1" what="$2"
    for _ in $(seq 1 100); do
        if [ -s "$file" ] && [ "$(wc -l <"$file")" -ge 1 ]; then
            head -n 1 "$file"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: $what did not start" >&2
    return 1
}

# A private, empty home: no settings, no desktop configuration, nothing of the person running it.
export HOME="$workdir/home"
export XDG_CONFIG_HOME="$workdir/config"
export XDG_DATA_HOME="$workdir/data"
export XDG_CACHE_HOME="$workdir/cache"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER XAUTHORITY
export GSETTINGS_BACKEND=memory

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
started+=($!)
display="$(await_line "$workdir/display" Xvfb)" || {
    cat "$workdir/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$display"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    --print-address=3 3>"$workdir/bus" >"$workdir/dbus.log" 2>&1 &
started+=($!)
DBUS_SESSION_BUS_ADDRESS="$(await_line "$workdir/bus" "The D-Bus session")" || exit 1
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus, launched at once rather than on the first request for it.
"$bus_launcher" --launch-immediately --a11y=1 >"$workdir/a11y.log" 2>&1 &
started+=($!)
a11y_up=false
for _ in $(seq 1 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
        a11y_up=true
        break
    fi
    sleep 0.1
done
if ! $a11y_up; then
    echo "FAIL: the accessibility bus did not start" >&2
    cat "$workdir/a11y.log" >&2
    exit 1
fi

if $window_manager; then
    : >"$workdir/wm-ready"
    openbox --sm-disable --startup "sh -c 'echo up >\"$workdir/wm-ready\"'" >"$workdir/openbox.log" 2>&1 &
    started+=($!)
    await_line "$workdir/wm-ready" openbox >/dev/null || {
        cat "$workdir/openbox.log" >&2
        exit 1
    }
fi

# Qt speaks to the accessibility bus without asking whether a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

"$python" "$here/journeys.py" "$journey" --program "$program" --workdir "$workdir" \
    --limit "$limit" --artifacts "$PWD" &
driver=$!
started+=("$driver")
wait "$driver"
status=$?
exit "$status"
