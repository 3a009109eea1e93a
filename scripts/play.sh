#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
cmake --preset release
cmake --build --preset release
exec build/release/app/dorvane
