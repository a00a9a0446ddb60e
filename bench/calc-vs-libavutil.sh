#!/usr/bin/env bash
# corvane-calc against a plain C peer on FFmpeg's libavutil (bench/calcpeer/calcpeer.c) over the same
# 300,000 drop-frame calculations: processor time (user + system) of each, in alternating runs, and
# the ratio of their medians. Needs the Debian package libavutil-dev. Prints figures; asserts nothing
# but that both give the same drop-frame labels.
#   bench/calc-vs-libavutil.sh            (BENCH_LINES=N, BENCH_RUNS=N, BENCH_BUILD_DIR=DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build-bench}
lines=${BENCH_LINES:-300000}
runs=${BENCH_RUNS:-9}

if ! pkg-config --exists libavutil; then
    echo "libavutil is missing: install the Debian package libavutil-dev" >&2
    exit 1
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target corvane-calc >/dev/null
calc="$build/cli/corvane-calc"
peer="$build/calcpeer"
# shellcheck disable=SC2046 # pkg-config's flags are words
cc -O3 -Wall -Wextra -o "$peer" bench/calcpeer/calcpeer.c $(pkg-config --cflags --libs libavutil) -lm

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Valid drop-frame labels (hh:mm:ss;ff, as libavutil reads them) from frame numbers over the day;
# "+", "-" and "~" on two of them, "x" by a few frames, "/" by up to ten seconds.
awk -v n="$lines" 'function label(f,   tens, rest) {
        tens = int(f / 17982); rest = f % 17982
        f += 18 * tens + (rest >= 2 ? 2 * int((rest - 2) / 1798) : 0)
        return sprintf("%02d:%02d:%02d;%02d", int(f / 108000), int(f / 1800) % 60, int(f / 30) % 60, f % 30)
    }
    BEGIN {
        srand(23)
        day = 2589408
        for (i = 0; i < n; ++i) {
            r = rand()
            op = r < 0.3 ? "+" : r < 0.6 ? "-" : r < 0.8 ? "~" : r < 0.9 ? "x" : "/"
            second = op == "x" ? 2 + int(rand() * 8) : op == "/" ? 1 + int(rand() * 300) : int(rand() * day)
            printf "%s %s %s\n", label(int(rand() * day)), op, label(second)
        }
    }' > "$work/input"

# The two must agree before their times mean anything: the peer's labels against corvane-calc's
# drop-frame column (libavutil writes hh:mm:ss;ff, corvane-calc hh;mm;ss;ff).
"$calc" < "$work/input" | cut -f2 | tr ';' ':' > "$work/calc-labels"
"$peer" < "$work/input" | tr ';' ':' > "$work/peer-labels"
if ! cmp -s "$work/calc-labels" "$work/peer-labels"; then
    echo "corvane-calc and the peer disagree:" >&2
    diff "$work/calc-labels" "$work/peer-labels" | head -5 >&2
    exit 1
fi

# Processor time in seconds of one run, output to a file as a script would write it.
cpu() {
    local times
    times=$( { TIMEFORMAT="%U %S"; time "$1" < "$work/input" > "$work/output" 2>/dev/null; } 2>&1 )
    awk -v t="$times" 'BEGIN { split(t, p, " "); printf "%.3f\n", p[1] + p[2] }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== $lines drop-frame calculations ($(stat -c %s "$work/input") bytes), $runs alternating runs each"
echo "   load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: > "$work/calc-times"
: > "$work/peer-times"
for ((i = 0; i < runs; ++i)); do
    cpu "$calc" >> "$work/calc-times"
    cpu "$peer" >> "$work/peer-times"
done
echo "   load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
calc_median=$(median < "$work/calc-times")
peer_median=$(median < "$work/peer-times")
printf "corvane-calc (six results a line)   median %.3f s cpu   runs: %s\n" "$calc_median" "$(paste -sd' ' "$work/calc-times")"
printf "libavutil peer (one label a line)   median %.3f s cpu   runs: %s\n" "$peer_median" "$(paste -sd' ' "$work/peer-times")"
awk -v c="$calc_median" -v p="$peer_median" 'BEGIN { printf "ratio corvane-calc / peer: %.2f\n", c / p }'
