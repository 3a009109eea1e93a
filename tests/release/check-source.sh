#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Every file of the source says its licence (reuse lint), and the README names
# the release CHANGELOG.md says is the newest.
# Usage: check-source.sh SOURCE_DIR VERSION
set -euo pipefail
cd "$1"
version=$2
failures=0
if ! out=$(reuse lint 2>&1); then
    echo "$out" | sed -n '/^# /,$p'
    echo "FAIL: reuse lint (a new file: reuse annotate --copyright 'Dorvane Games' --license MIT FILE)"
    failures=$((failures + 1))
fi
# The file names the README gives for the packages carry the version.
stale=$(grep -noE 'dorvane[_-][0-9]+\.[0-9]+\.[0-9]+' README.md | grep -v "dorvane[_-]$version\$" || true)
if [ -n "$stale" ]; then
    echo "FAIL: the README names another version than $version (CHANGELOG.md): $stale"
    failures=$((failures + 1))
fi
[ $failures -eq 0 ] || exit 1
echo "every file has its licence; the README names $version"
