#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Runs a test program of the development build under valgrind's memcheck and
# lists every definitely lost block whose stack passes through the game's own
# code. Usage: scripts/memcheck.sh [TEST_PROGRAM]   (default: the window test)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh memcheck
cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
program=${1:-build/dev/tests/ui/tst_window}
log=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$log" "$runtime"' EXIT

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime QT_LOGGING_RULES='qt.qpa.*=false' \
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
             --num-callers=40 --fullpath-after="$PWD/" --log-file="$log" "$program" >/dev/null

grep -E "ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:" "$log" | sed 's/^==[0-9]*== *//'
# A block is the game's when a frame of its stack is in the game's sources.
ours=$(awk '/definitely lost in loss record/ {block=$0; keep=0; next}
            block != "" && /^==[0-9]+== *$/ {if (keep) print block; block=""; next}
            block != "" {block = block "\n" $0; if ($0 ~ /\((app|core|platform|ui)\/[^:]+:[0-9]+\)/) keep=1}
            END {if (block != "" && keep) print block}' "$log")
if [ -n "$ours" ]; then
    echo "Definitely lost blocks from the game's code:"
    echo "$ours" | sed 's/^==[0-9]*== //'
    exit 1
fi
echo "No definitely lost block from the game's code."
