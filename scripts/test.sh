#!/usr/bin/env bash
# Builds the game with its tests and runs them all, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
