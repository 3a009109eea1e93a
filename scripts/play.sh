#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game is a window: without a desktop to show it on, say so before building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Dorvane is a desktop game and needs a graphical session: run this from a desktop's" >&2
    echo "terminal, or start an X server first (for example: xvfb-run -a $0)." >&2
    exit 1
fi
scripts/setup.sh play
cmake --preset release
cmake --build --preset release
exec build/release/app/dorvane
