#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Builds the site again from the same source in another folder and compares
# it with the one built, file by file: the same source gives the same bytes.
# Where they differ, diffoscope (or cmp) shows how.
# Usage: site-again.sh SOURCE_DIR SITE_DIR TOOLCHAIN_FILE
set -euo pipefail
source_dir=$1 site=$2 toolchain=$3
again=$(mktemp -d /tmp/dorvane-site-again.XXXXXXXX)
trap 'rm -rf "$again"' EXIT
log=$again.log
if ! { cmake -S "$source_dir" -B "$again/a/longer/build/folder" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
             -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF &&
       cmake --build "$again/a/longer/build/folder" --target dorvane_site; } >"$log" 2>&1; then
    cat "$log"; rm -f "$log"; exit 1
fi
rm -f "$log"
second=$again/a/longer/build/folder/site
if diff -rq "$site" "$second"; then
    echo "the site built in $again is the same, byte for byte ($(find "$site" -type f | wc -l) files)"
    exit 0
fi
if command -v diffoscope >/dev/null; then
    diffoscope --text - --exclude-directory-metadata=yes "$site" "$second" || true
else
    for file in $(cd "$site" && find . -type f); do
        cmp "$site/$file" "$second/$file" || true
    done
fi
exit 1
