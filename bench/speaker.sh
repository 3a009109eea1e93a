#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvane Games
#
# SPDX-License-Identifier: MIT

# What the speaker module costs the game once it comes in (after the first
# frame): the time the game's thread spends loading and preparing it, the
# time of a sound call, and the memory it adds, against a private sound
# server with a null sink. Other speaker modules may be given to compare;
# they take turns with the build's own.
# Usage: bench/speaker.sh [RUNS [BUILD_DIR [MODULE...]]]   (defaults: 11 build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
build=${2:-build/bench}
shift $(($# < 2 ? $# : 2))
cost=$build/bench/dorvane_speaker_cost
modules=("$build/app/libdorvane_speaker.so" "$@")
[ -x "$cost" ] || { echo "missing $cost: build the bench preset first" >&2; exit 1; }
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed (scripts/setup.sh test)" >&2; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
server=
cleanup() {
    [ -z "$server" ] || { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT
cat >"$work/server.pa" <<PA
load-module module-null-sink sink_name=bench
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/native
set-default-sink bench
PA
echo "autospawn = no" >"$work/client.conf"
HOME=$work XDG_RUNTIME_DIR=$work PULSE_RUNTIME_PATH=$work XDG_CONFIG_HOME=$work/config PULSE_STATE_PATH=$work/state \
    DISPLAY= DBUS_SESSION_BUS_ADDRESS=disabled: \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no -F "$work/server.pa" >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do
    [ -S "$work/native" ] && break
    sleep 0.05
done
[ -S "$work/native" ] || { echo "pulseaudio did not start" >&2; exit 1; }
export PULSE_SERVER=unix:$work/native PULSE_CLIENTCONFIG=$work/client.conf

for _ in $(seq "$runs"); do
    i=0
    for module in "${modules[@]}"; do
        "$cost" "$module" >>"$work/m$i" 2>/dev/null
        i=$((i + 1))
    done
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo "The speaker coming in, median of $runs runs each:"
printf "  %-44s %12s %11s %11s %10s %10s\n" module "load+prepare" "first call" "a call" "RSS added" "peak added"
i=0
for module in "${modules[@]}"; do
    col() { cut -d' ' -f"$1" "$work/m$i" | median; }
    printf "  %-44s %9.2f ms %8.3f ms %8.3f ms %7.0f kB %7.0f kB\n" "$(basename "$module")" \
        "$(col 1)" "$(col 2)" "$(col 3)" "$(col 4)" "$(col 5)"
    i=$((i + 1))
done
