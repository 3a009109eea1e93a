#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Makes the Windows zip and installer from the build (cpack) and tries each in
# a Wine prefix of its own, with none of the build's DLLs in reach: the game
# from the zip unpacked into a folder of the user's; then the installer, run
# silently for everyone and for the user alone, the game from its Start menu
# folder, the installer again over the install, and the uninstaller, after
# which nothing of the game is left. Wine runs with a home of its own in the
# build, which must stay empty: nothing is written outside the build.
# Usage: check-packages.sh BUILD_DIR VERSION VERSIONINFO.exe PUBLISHER QT_RECORD
set -euo pipefail
build=$1 version=$2 versioninfo=$3 publisher=$4 qt_record=$5
# The installer's key in the lists of programs: CPack names it after the install folder.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Dorvane'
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
. "$(dirname "$0")/wine-env.sh"
# Nothing of the build's: no DLL folders, no Qt settings; and a home of its own.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM WINEQT_PLUGIN_PATH WINEQT_QPA_PLATFORM
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS
export HOME=$work/home
mkdir -p "$HOME"
# Nor a session bus: where dbus-launch is installed, Wine's first call to the bus
# would start one and leave its address in the home, which is the desktop's doing,
# not the game's or its installer's.
export DBUS_SESSION_BUS_ADDRESS=disabled:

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

# The installer's Properties › Details, read by Windows' own calls.
new_prefix details
details=$(wine "$versioninfo" "Z:$installer" | tr -d '\r')
echo "$details" | sed 's/^/installer: /'
for line in "ProductName=Dorvane" "ProductVersion=$version" "FileDescription=Dorvane Setup" \
            "CompanyName=$publisher" "OriginalFilename=$name.exe"; do
    grep -qxF "$line" <<<"$details" || { echo "the installer's version information has no $line"; exit 1; }
done
wineserver -k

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

# reg query's value of NAME under KEY, or nothing.
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The installer, silently, for everyone (Wine's user is an administrator) or,
# with /CurrentUser, for the user alone; then the game from the Start menu
# folder, the entry in the list of programs, and the uninstaller.
# try_installer NAME ROOT FOLDER START_MENU [OPTION]: FOLDER and START_MENU
# are where the game and its shortcut should land, as Unix paths in the prefix,
# ROOT the registry root of its entry.
try_installer() {
    local label=$1 root=$2 folder=$3 start_menu=$4
    shift 4
    new_prefix "$label"
    wine "$installer" /S "$@"
    wineserver -w
    local installed="$WINEPREFIX/drive_c/$folder"
    [ -f "$installed/dorvane.exe" ] || { echo "the installer left no $folder/dorvane.exe"; find "$WINEPREFIX/drive_c" -name dorvane.exe; exit 1; }
    local menu="$WINEPREFIX/drive_c/$start_menu"
    [ -f "$menu/Dorvane.lnk" ] || { echo "no Start menu entry in $start_menu"; exit 1; }
    echo "$label: the game in C:/$folder, the Start menu entry in C:/$start_menu"
    [ -f "$menu/Third-party notices.lnk" ] || { echo "no Start menu entry for the notices"; exit 1; }
    [ -f "$installed/THIRD-PARTY-NOTICES.txt" ] || { echo "the installer left no THIRD-PARTY-NOTICES.txt"; exit 1; }
    local stray
    stray=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname '*uninstall*')
    [ -z "$stray" ] || { echo "an Uninstall shortcut in the Start menu: $stray"; exit 1; }
    local windows_folder
    windows_folder="C:\\$(tr / '\\' <<<"$folder")"
    play "$windows_folder\\dorvane.exe"

    local key="$root\\$uninstall_key" other=HKCU
    [ "$root" = HKCU ] && other=HKLM
    [ "$(reg_value "$key" DisplayName)" = Dorvane ] || { echo "the game is not in $root's list of programs"; exit 1; }
    wine reg query "$other\\$uninstall_key" >/dev/null 2>&1 && { echo "the game is in $other's list of programs too"; exit 1; }
    local location size
    location=$(reg_value "$key" InstallLocation)
    [ "$location" = "$windows_folder" ] || { echo "InstallLocation is '$location', not '$windows_folder'"; exit 1; }
    # EstimatedSize: in KiB, as large as the folder within a KiB a file.
    size=$(( $(reg_value "$key" EstimatedSize) ))
    local files actual
    files=$(find "$installed" -type f | wc -l)
    actual=$(( $(find "$installed" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }') / 1024 ))
    (( size > 0 && size >= actual - files && size <= actual + files )) ||
        { echo "EstimatedSize is $size KiB, the folder holds $actual KiB"; exit 1; }
    echo "$label: listed in $root with InstallLocation $location and EstimatedSize $size KiB"

    # Installed again over itself: the one there goes first, the new one stays.
    wine "$installer" /S "$@"
    wineserver -w
    [ -f "$installed/dorvane.exe" ] && [ -f "$installed/Uninstall.exe" ] && [ -f "$menu/Dorvane.lnk" ] ||
        { echo "installed again over itself, the game is not all there"; exit 1; }
    [ "$(reg_value "$key" InstallLocation)" = "$windows_folder" ] ||
        { echo "installed again over itself, the game is not in the list of programs"; exit 1; }

    wine "$windows_folder\\Uninstall.exe" /S
    wineserver -w
    local left
    left=$(find "$WINEPREFIX/drive_c" -iname '*dorvane*' | grep -v '/windows/' || true)
    [ -z "$left" ] || { echo "left after uninstalling:"; echo "$left"; exit 1; }
    for gone in "$key" "HKLM\\Software\\$publisher" "HKCU\\Software\\$publisher"; do
        if wine reg query "$gone" >/dev/null 2>&1; then
            echo "the uninstaller left $gone"
            exit 1
        fi
    done
    echo "$label: uninstalled, nothing left"
    wineserver -k
}

try_installer everyone HKLM "Program Files/Dorvane" "ProgramData/Microsoft/Windows/Start Menu/Programs/Dorvane"
user=$(ls "$work/prefix-everyone/drive_c/users" | grep -vx Public | head -n 1)
try_installer user HKCU "users/$user/AppData/Local/Programs/Dorvane" \
    "users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dorvane" /CurrentUser

# Wine's own home, where its menu builder would have written menus and icons.
written=$(find "$HOME" -mindepth 1)
[ -z "$written" ] || { echo "written outside the build's Wine prefixes:"; echo "$written"; exit 1; }
echo "nothing written into the home"
