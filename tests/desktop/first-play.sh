#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The README's first command as a new user types it on a machine without a desktop,
# `xvfb-run -a ./scripts/play.sh`: it must set up, build and show the game's window.
# Run first in a fresh root (scripts/fresh-root.sh), before the tests install more.
set -euo pipefail
cd "$(dirname "$0")/../.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# xvfb-run itself, and xwininfo to see the window: the user's display, not the game's.
"${sudo[@]}" apt-get -q -o DPkg::Lock::Timeout=900 update >/dev/null
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -q -o DPkg::Lock::Timeout=900 install -y \
    --no-install-recommends xvfb xauth x11-utils >/dev/null
echo "== xvfb-run -a ./scripts/play.sh"
xvfb-run -a -s "-noreset -screen 0 1024x768x24" bash -c '
    ./scripts/play.sh &
    game=$!
    until xwininfo -root -tree 2>/dev/null | grep -q "\"Dorvane\""; do
        kill -0 "$game" 2>/dev/null || { wait "$game"; echo "play.sh ended without showing the game"; exit 1; }
        sleep 0.2
    done
    echo "the game shows its window"
    kill "$game"
    wait "$game" 2>/dev/null || true
'
