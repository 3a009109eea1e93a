#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs them: the clicks on the real window
# (offscreen), its memory over long play, the start-up against a bare Qt window (on a private Xvfb), and
# the speaker coming in (against a private sound server).
# Prints the medians. Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake --preset bench
cmake --build --preset bench
results=build/bench/window.txt
echo "== clicks on the window (median of the repetitions; the whole output is in $results)"
build/bench/bench/dorvane_bench_window >"$results" 2>&1
grep -E "^-+$|^Benchmark|_median" "$results" | sed -E '/^-+$/d; s/_median//; s|/iterations:[0-9]+||; s|/repeats:[0-9]+||'
echo "== the window's memory over long play"
build/bench/bench/dorvane_memory_window 2>/dev/null
echo "== start-up"
bench/startup.sh
echo "== the speaker"
bench/speaker.sh
