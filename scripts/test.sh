#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the game with its tests and runs them all, headless: first the
# development build, then everything again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the web page and the Windows build.
# Usage: scripts/test.sh [--fresh-root]   (--fresh-root: in a fresh Debian 12 root, as CI does)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --fresh-root ]; then
    exec scripts/fresh-root.sh
fi
# Each step says how long it took.
step() {
    local start=$SECONDS
    "$@"
    echo "== $*: $((SECONDS - start)) s"
}
step scripts/setup.sh test
step cmake --preset dev
step cmake --build --preset dev
step ctest --preset dev
step cmake --preset asan
step cmake --build --preset asan
step ctest --preset asan
step scripts/test-web.sh
step scripts/test-windows.sh
