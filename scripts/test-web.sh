#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the web page with Emscripten and tests it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
# The browser driver and terser (which minifies the page's script), at the
# versions in the lockfile; the driver uses the system's Chromium.
(cd tests/web && npm ci --ignore-scripts --no-audit --no-fund)
cmake --preset emscripten
cmake --build --preset emscripten
ctest --preset emscripten
