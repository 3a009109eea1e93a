#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Start-up of the game against a bare Qt window of the same size, measured
# from outside on a private Xvfb: time from launch to the first frame drawn,
# and peak resident memory at that moment. The programs take turns. The same
# bare window with one line of text shows what loading fonts costs.
# Usage: bench/startup.sh [RUNS] [BUILD_DIR]     (defaults: 20 build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${2:-build/bench}
game=$build/app/dorvane
baseline=$build/bench/dorvane_baseline
probe=$build/bench/dorvane_firstframe
for program in "$game" "$baseline" "$probe"; do
    [ -x "$program" ] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
done

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=
trap '[ -z "$xvfb_pid" ] || { kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; }; rm -rf "$work"' EXIT
. scripts/xvfb.sh
start_xvfb 800x640 "$work"
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# One untimed start of each warms the file cache and the font cache.
"$probe" "$game" >/dev/null 2>&1
"$probe" "$baseline" >/dev/null
"$probe" "$baseline" --text >/dev/null
for _ in $(seq "$runs"); do
    "$probe" "$game" >>"$work/game" 2>/dev/null
    "$probe" "$baseline" >>"$work/baseline"
    "$probe" "$baseline" --text >>"$work/text"
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { cut -d' ' -f"$1" "$work/$2" | median; }
echo "Start-up to the first frame, median of $runs runs each:"
awk -v gm="$(column 1 game)" -v gk="$(column 2 game)" -v bm="$(column 1 baseline)" -v bk="$(column 2 baseline)" \
    -v tm="$(column 1 text)" -v tk="$(column 2 text)" 'BEGIN {
    printf "  %-22s %8s %12s\n", "", "time", "peak memory"
    printf "  %-22s %6.1f ms %9.1f MB\n", "game", gm, gk / 1024
    printf "  %-22s %6.1f ms %9.1f MB\n", "bare Qt window", bm, bk / 1024
    printf "  %-22s %6.1f ms %9.1f MB\n", "  with a line of text", tm, tk / 1024
    printf "  %-22s %8.3f %12.3f   (targets: 1.10 and 1.15)\n", "game / bare window", gm / bm, gk / bk
    printf "  %-22s %8.3f %12.3f\n", "game / window with text", gm / tm, gk / tk
}'
