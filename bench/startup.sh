#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Start-up of the game against a bare Qt window of the same size, measured
# from outside on a private Xvfb: time from launch to the first frame drawn,
# and peak resident memory at that moment. The programs take turns. The same
# bare window with one line of text, the floor the game is held to, shows
# what loading fonts costs. Measured twice: with no session bus, and with one
# running, as on a desktop.
# Usage: bench/startup.sh [RUNS] [BUILD_DIR]     (defaults: 101 build/bench)
# Single starts vary by ±15 % on a shared machine; 101 runs tell a few per
# cent apart.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-101}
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
bus_pid=
cleanup() {
    for pid in $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb.sh
start_xvfb 800x640 "$work"
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# One untimed start of each warms the file cache and the font cache.
"$probe" "$game" >/dev/null 2>&1
"$probe" "$baseline" >/dev/null
"$probe" "$baseline" --text >/dev/null

# The game should start about as fast and as small as Qt itself allows: no
# more than 5 % later and 10 % larger than a bare Qt window of its size with a
# line of text, so that what it adds to Qt's own start (its window, fonts,
# icon and the play) is not felt. The ratios below are those figures.
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# measure NAME: the three take turns, RUNS times, in a new order each round
# (whoever comes first after the file cache settles, or always after the
# same one, would be favoured); then their medians.
measure() {
    local out=$work/$1
    mkdir -p "$out"
    for _ in $(seq "$runs"); do
        for who in $(shuf -e game baseline text); do
            case $who in
            game) "$probe" "$game" >>"$out/game" 2>/dev/null ;;
            baseline) "$probe" "$baseline" >>"$out/baseline" ;;
            text) "$probe" "$baseline" --text >>"$out/text" ;;
            esac
        done
    done
    column() { cut -d' ' -f"$1" "$out/$2" | median; }
    awk -v gm="$(column 1 game)" -v gk="$(column 2 game)" -v bm="$(column 1 baseline)" -v bk="$(column 2 baseline)" \
        -v tm="$(column 1 text)" -v tk="$(column 2 text)" 'BEGIN {
        printf "  %-26s %8s %12s\n", "", "time", "peak memory"
        printf "  %-26s %6.1f ms %9.1f MB\n", "game", gm, gk / 1024
        printf "  %-26s %6.1f ms %9.1f MB\n", "bare Qt window", bm, bk / 1024
        printf "  %-26s %6.1f ms %9.1f MB\n", "  with a line of text", tm, tk / 1024
        printf "  %-26s %8.3f %12.3f\n", "game / bare window", gm / bm, gk / bk
        printf "  %-26s %8.3f %12.3f   (targets: 1.05 and 1.10)\n", "game / window with text", gm / tm, gk / tk
    }'
}

echo "Start-up to the first frame, median of $runs runs each."
# No session bus: none at its usual place in the runtime folder, none named.
echo "With no session bus:"
(unset DBUS_SESSION_BUS_ADDRESS; measure no-bus)
# A session bus already running, as on a desktop: the accessibility bridge
# of every Qt program asks it whether a screen reader's bus is there.
# It prints its address once it is ready.
exec 3< <(exec dbus-daemon --session --nofork --nopidfile --print-address=1 --address="unix:path=$work/session-bus" 2>/dev/null)
bus_pid=$!
read -r -t 10 bus_address <&3 || { echo "dbus-daemon did not start" >&2; exit 1; }
echo "With a session bus running:"
(export DBUS_SESSION_BUS_ADDRESS=$bus_address; measure bus)
