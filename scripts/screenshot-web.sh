#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Takes the README's picture of the web page in headless Chromium.
# Usage: scripts/screenshot-web.sh [OUTPUT_PNG [WIDTH HEIGHT [KEY_IDS [ZOOM]]]] [--no-system-faces] [--lang=LANGUAGE]
#   e.g. scripts/screenshot-web.sh /tmp/phone.png 360 640 key2,key8
#        scripts/screenshot-web.sh /tmp/zoom.png 1280 800 "" 4 --no-system-faces
#        scripts/screenshot-web.sh /tmp/fr.png --lang=fr
set -euo pipefail
cd "$(dirname "$0")/.."
flags=()
args=()
for arg in "$@"; do
    case "$arg" in --*) flags+=("$arg") ;; *) args+=("$arg") ;; esac
done
set -- "${args[@]}"
out=$(realpath -m "${1:-docs/web-screenshot.png}")
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund)
[ -f build/emscripten/CMakeCache.txt ] || cmake --preset emscripten
cmake --build --preset emscripten --target dorvane_site
cd tests/web
node screenshot.mjs ../../build/emscripten/site "$out" "${2:-502}" "${3:-456}" "${4:-}" "${5:-1}" "${flags[@]}"
