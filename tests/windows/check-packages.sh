#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Makes the Windows zip and installer from the build (cpack) and tries each in
# a Wine prefix of its own, with none of the build's DLLs in reach: the game
# from the zip unpacked into a folder of the user's; then the installer, run
# silently, the game from its Start menu folder, and the uninstaller, after
# which nothing of the game is left.
# Usage: check-packages.sh BUILD_DIR VERSION QT_RECORD
set -euo pipefail
build=$1 version=$2 qt_record=$3
# The installer's key in the list of programs: CPack names it after the install folder.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dorvane'
name=dorvane-$version-win64
work=$build/package-check
rm -rf "$work"
mkdir -p "$work"

xvfb_pid=
cleanup() {
    for prefix in "$work"/prefix-*; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

(cd "$build" && cpack -C Release >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
zip=$build/$name.zip installer=$build/$name.exe
for file in "$zip" "$installer"; do
    [ -f "$file" ] || { echo "cpack made no $file"; exit 1; }
    echo "$(basename "$file"): $(stat -c %s "$file") bytes"
done

. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1024x768 "$work"
export WINEDEBUG=-all
# No .NET or HTML engine: a new prefix would offer to download them.
export WINEDLLOVERRIDES="mscoree=;mshtml="
# Nothing of the build's: no DLL folders, no Qt settings.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM WINEQT_PLUGIN_PATH WINEQT_QPA_PLATFORM

new_prefix() {
    export WINEPREFIX=$work/prefix-$1
    wineboot -i >/dev/null 2>&1
    wineserver -w
}

# Starts the game at the Windows path, waits for its window, closes it and
# checks that it ended well.
play() {
    local exe=$1
    wine "$exe" >"$work/game.log" 2>&1 &
    local game=$!
    local window=
    for _ in $(seq 300); do
        window=$(xdotool search --name '^Dorvane$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no game window from $exe"; cat "$work/game.log"; return 1; }
    echo "the game's window is up from $exe"
    wine taskkill /im dorvane.exe >/dev/null 2>&1
    local status=0
    wait "$game" || status=$?
    [ "$status" -eq 0 ] || { echo "the game ended with $status"; cat "$work/game.log"; return 1; }
}

# The zip: unpacked into a folder with a space in its name.
new_prefix zip
unzipped="$WINEPREFIX/drive_c/users/Public/My Games"
mkdir -p "$unzipped"
unzip -q "$zip" -d "$unzipped"
[ -f "$unzipped/$name/dorvane.exe" ] || { echo "the zip has no $name/dorvane.exe"; exit 1; }
play "C:\\users\\Public\\My Games\\$name\\dorvane.exe"
# Every file of the zip has its notice, and the licence texts are in it.
python3 "$(dirname "$0")/../../tools/notices.py" check windows "$unzipped/$name" --qt-record "$qt_record"
wineserver -k

# The installer, silently, to its default folder.
new_prefix installer
wine "$installer" /S
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Dorvane"
[ -f "$installed/dorvane.exe" ] || { echo "the installer left no dorvane.exe"; ls -R "$WINEPREFIX/drive_c/Program Files"; exit 1; }
menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Dorvane/Dorvane.lnk' | head -n 1)
[ -n "$menu" ] || { echo "no Start menu entry"; exit 1; }
echo "Start menu entry: ${menu#"$WINEPREFIX"/}"
[ -f "$(dirname "$menu")/Third-party notices.lnk" ] || { echo "no Start menu entry for the notices"; exit 1; }
[ -f "$installed/THIRD-PARTY-NOTICES.txt" ] || { echo "the installer left no THIRD-PARTY-NOTICES.txt"; exit 1; }
play 'C:\Program Files\Dorvane\dorvane.exe'
wine reg query "$uninstall_key" >/dev/null 2>&1 \
    || { echo "the installer did not list the game among the programs"; exit 1; }

wine "C:\\Program Files\\Dorvane\\Uninstall.exe" /S
wineserver -w
left=$(find "$WINEPREFIX/drive_c" -iname '*dorvane*' | grep -v '/windows/' || true)
[ -z "$left" ] || { echo "left after uninstalling:"; echo "$left"; exit 1; }
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    echo "the uninstaller left the game in the list of programs"
    exit 1
fi
echo "uninstalled: nothing left"
