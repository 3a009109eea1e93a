#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Takes the README's picture of the real window under a private Xvfb.
# Usage: scripts/screenshot.sh [GAME_BINARY] [OUTPUT_PNG]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/dev/app/dorvane}
out=${2:-docs/screenshot.png}

exec 3< <(Xvfb -displayfd 1 -screen 0 800x640x24 -nolisten tcp 2>/dev/null)
read -r display <&3
export DISPLAY=:$display
runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime "$game" &
game_pid=$!
trap 'kill $game_pid 2>/dev/null; pkill -f "Xvfb -displayfd" -P $$ 2>/dev/null; rm -rf "$runtime"' EXIT

for _ in $(seq 100); do
    xwininfo -name Dorvane >/dev/null 2>&1 && break
    sleep 0.05
done
sleep 0.5   # let the first frame settle
read -r x y w h < <(xwininfo -name Dorvane | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out"
echo "wrote $out (${w}x${h})"
