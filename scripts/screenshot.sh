#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Takes the README's picture of the real window under a private Xvfb.
# Usage: scripts/screenshot.sh [GAME_BINARY] [OUTPUT_PNG]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/dev/app/dorvane}
out=${2:-docs/screenshot.png}

runtime=$(mktemp -d)
chmod 700 "$runtime"
game_pid= xvfb_pid=
trap 'for pid in $game_pid $xvfb_pid; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT
. scripts/xvfb.sh
start_xvfb 800x640 "$runtime"
XDG_RUNTIME_DIR=$runtime "$game" &
game_pid=$!

for _ in $(seq 100); do
    xwininfo -name Dorvane >/dev/null 2>&1 && break
    sleep 0.05
done
sleep 0.5   # let the first frame settle
read -r x y w h < <(xwininfo -name Dorvane | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out"
echo "wrote $out (${w}x${h})"
