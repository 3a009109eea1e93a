#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Takes the README's picture of the web page in headless Chromium.
# Usage: scripts/screenshot-web.sh [OUTPUT_PNG [WIDTH HEIGHT [KEY_IDS]]]
#   e.g. scripts/screenshot-web.sh /tmp/phone.png 360 640 Button2,Button8
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/web-screenshot.png}")
(cd tests/web && [ -d node_modules ] || npm ci --ignore-scripts --no-audit --no-fund)
cmake --build --preset emscripten --target dorvane_site
cd tests/web
node screenshot.mjs ../../build/emscripten/site "$out" "${2:-502}" "${3:-456}" "${4:-}"
