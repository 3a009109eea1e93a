#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Makes the Debian package as the README says (the package presets), in a
# build folder of the test's own, unpacks it and checks it: its control
# fields, its files, the validators on its desktop files, and lintian.
# Usage: check.sh SOURCE_DIR BUILD_DIR VERSION APP_ID ICON_SIZE...
set -euo pipefail
source_dir=$1 build=$2 version=$3 app_id=$4
shift 4
sizes=("$@")
cd "$source_dir"

quietly() {  # runs a command, showing its output only when it fails
    local log
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        echo "failed: $*"
        return 1
    fi
    rm -f "$log"
}
# The package presets' settings, with the build folder given: the configure
# preset as it is, then its build and its generator (DEB) in that folder.
quietly cmake --preset package -B "$build"
quietly cmake --build "$build"
(cd "$build" && quietly cpack -G DEB)

deb=$build/dorvane_${version}_$(dpkg --print-architecture).deb
echo "== $deb"
dpkg-deb --info "$deb" | sed -n '/^ [A-Z]/p'
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() { [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', not '$2'"; }

expect_field Package dorvane
expect_field Version "$version"
expect_field Section games
expect_field Priority optional
expect_field Maintainer "$(setting DORVANE_MAINTAINER)"
expect_field Homepage "$(setting DORVANE_WEB_ADDRESS)"

# Depends: the libraries dpkg-shlibdeps found, with versions, and what Qt
# loads at run time; no development packages, no debug ones.
depends=$(field Depends)
declare -A relation=()  # package name -> its version relation, "" for none
while read -r name rest; do
    relation[$name]=$rest
done < <(sed 's/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0; do
    [[ "${relation[$package]-none}" == "(>= "[0-9]*")" ]] || fail "Depends lacks $package (>= …): $depends"
done
for package in qt6-qpa-plugins fonts-liberation; do
    [ "${relation[$package]-none}" != none ] || fail "Depends lacks $package: $depends"
done
for package in "${!relation[@]}"; do
    [[ $package != *-dev && $package != *-dbg && $package != dorvane* ]] || fail "Depends names $package"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
expected=(usr/games/dorvane
          "usr/$(setting CMAKE_INSTALL_LIBDIR)/dorvane/libdorvane_speaker.so"
          "usr/share/applications/$app_id.desktop"
          "usr/share/metainfo/$app_id.metainfo.xml"
          "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
          usr/share/man/man6/dorvane.6.gz
          usr/share/doc/dorvane/copyright
          usr/share/doc/dorvane/changelog.gz
          usr/share/lintian/overrides/dorvane)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
[ -x "$root/usr/games/dorvane" ] || fail "/usr/games/dorvane is not executable"
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "the package holds files nobody asked for: $unexpected"
file "$root/usr/games/dorvane" | grep -q "stripped" && ! file "$root/usr/games/dorvane" | grep -q "not stripped" ||
    fail "/usr/games/dorvane is not stripped"

# The menu entry names the installed program, so it starts without /usr/games on PATH.
entry=$root/usr/share/applications/$app_id.desktop
grep -qx "Exec=/usr/games/dorvane" "$entry" || fail "the menu entry does not run /usr/games/dorvane: $(grep '^Exec=' "$entry")"
grep -qx "TryExec=/usr/games/dorvane" "$entry" || fail "the menu entry does not try /usr/games/dorvane"

echo "== desktop-file-validate"
out=$(desktop-file-validate "$root/usr/share/applications/$app_id.desktop" 2>&1) || fail "desktop-file-validate"
[ -z "$out" ] || fail "desktop-file-validate: $out"
echo "== appstreamcli validate-tree --no-net --strict"
appstreamcli validate-tree --no-net --strict "$root/usr" || fail "appstreamcli"
echo "== lintian"
lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb" 2> >(grep -v "running with root privileges" >&2) ||
    fail "lintian"

[ $failures -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "== the package is good"
