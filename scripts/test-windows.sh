#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The Windows build, from this Debian machine: builds the Windows Qt the first
# time (scripts/windows-qt.sh keeps it for later runs), cross-builds the game
# and its tests with mingw-w64 and runs them under Wine, then makes the zip and
# the installer and tries both under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh windows
DORVANE_WINDOWS_QT="$(scripts/windows-qt.sh)"
export DORVANE_WINDOWS_QT
cmake --preset windows
cmake --build --preset windows

# One Wine server for the whole run, started with a display of its own (a
# server first started without one cannot make windows later), so that each
# test starts in a fraction of a second instead of starting Wine anew.
export WINEPREFIX="$PWD/build/windows/wine"
. tests/windows/wine-env.sh
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb.sh
start_xvfb 1024x768 "$work"
wineserver -k 2>/dev/null || true  # one left from an interrupted run has no display now
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >/dev/null 2>&1
ctest --preset windows
