#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the game with its tests and runs them all, headless: first the
# development build, then everything again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Usage: scripts/test.sh [--fresh-root]   (--fresh-root: in a fresh Debian 12 root, as CI does)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --fresh-root ]; then
    exec scripts/fresh-root.sh
fi
scripts/setup.sh test
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
scripts/test-web.sh
scripts/test-windows.sh
