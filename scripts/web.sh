#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the web page and serves it on this machine; open the address it prints.
# Usage: scripts/web.sh [PORT]   (no port: the system picks a free one)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
# terser, which minifies the page's script, at the version in the lockfile.
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund)
cmake --preset emscripten
cmake --build --preset emscripten --target dorvane_site
exec node web/serve.mjs build/emscripten/site "${1:-0}"
