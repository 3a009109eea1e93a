#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Installs the Debian packages the game needs to build, run and be tested.
# Usage: scripts/setup.sh [play|package|test|memcheck|bench|web|orca|windows|release]
set -euo pipefail

# The speaker plays to the sound server through its client library (libpulse-dev); the
# game reads fontconfig's configuration early, on a thread of its own (libfontconfig-dev).
# The catalogue's languages are compiled in by a Python generator, the menu entry's and the
# AppStream file's merged by gettext (msgfmt); Qt's own words come from its translations.
packages=(cmake ninja-build g++ pkgconf
          qt6-base-dev qt6-qpa-plugins libqt6opengl6-dev libpulse-dev libfontconfig-dev
          fonts-liberation python3 gettext qt6-translations-l10n)
# To make the Debian package: cpack finds the binaries with file and their libraries with
# dpkg-shlibdeps (dpkg-dev).
package_tools=(dpkg-dev file)
case "${1:-play}" in
    play) ;;
    package) packages+=("${package_tools[@]}") ;;
    # The tests start their own X server, Wayland compositor and sound server, check the
    # desktop files (desktop-file-utils, appstream), start the game from its menu entry
    # (libgtk-3-bin's gtk-launch), run it under a window manager (openbox) and check the
    # package (lintian). The screen reader's view needs a session bus and the
    # accessibility bus (at-spi2-core). librsvg draws the scalable icon as the desktop does.
    # Most desktops have dbus-launch (dbus-x11), which starts a session bus for a program
    # that asks for one where none runs: the tests must hold there too.
    test|memcheck) packages+=(xvfb xauth x11-utils xdotool imagemagick weston qt6-wayland openbox librsvg2-bin
                              pulseaudio pulseaudio-utils desktop-file-utils appstream
                              libgtk-3-bin lintian dbus-daemon dbus-x11 at-spi2-core "${package_tools[@]}"
                              reuse) ;;&
    memcheck) packages+=(valgrind) ;;
    test) ;;
    # The benchmarks: Google Benchmark, the start-up probe, an X client
    # watching a private Xvfb with the DAMAGE extension, with and without a
    # session bus, and the speaker against a private sound server.
    bench) packages+=(libbenchmark-dev libx11-dev libxdamage-dev xvfb dbus-daemon pulseaudio) ;;
    # The web page: Emscripten, Python for the page's generator, fonttools' pyftsubset (brotli
    # for WOFF2) to cut the page's faces down, and the three engines for its test: Chromium,
    # Firefox, and WebKitGTK through its WebDriver with a bare browser of the test's own
    # (python3-gi, WebKit's GObject bindings) on an X server of its own; the notices read
    # the SPDX licence list that reuse carries. A node from elsewhere may bring its own npm,
    # which Debian's npm conflicts with: each is installed only when missing.
    # The layout test shows the page on a machine with one face only, DejaVu (fonts-dejavu-core).
    web) packages+=(emscripten python3 fonttools python3-fonttools python3-brotli chromium fonts-dejavu-core reuse
                    firefox-esr webkit2gtk-driver python3-gi gir1.2-webkit2-4.1 xvfb)
         command -v node >/dev/null || packages+=(nodejs)
         command -v npm >/dev/null || packages+=(npm) ;;
    # The game played under the Orca screen reader (tests/desktop/orca.sh).
    orca) packages+=(orca xvfb xdotool dbus-daemon at-spi2-core libglib2.0-bin) ;;
    # The Windows build: Debian's mingw-w64 (posix threads) cross-builds Qt's own source
    # (apt-get source, which dpkg-dev unpacks) and the game; Wine runs the tests on a
    # private Xvfb; NSIS makes the installer; unzip and xdotool try the packages; and
    # dbus-launch, as for the tests above.
    windows) packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                        wine wine64 nsis dpkg-dev xz-utils xvfb xauth xdotool unzip python3 reuse
                        dbus-x11) ;;
    # A release (scripts/release.sh; the package, windows and web groups too): the
    # source's licences (reuse), the archives, and diffoscope to show why two
    # builds differ.
    release) packages+=("${package_tools[@]}" reuse diffoscope-minimal xz-utils unzip python3)
             command -v node >/dev/null || packages+=(nodejs)
             command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "usage: $0 [play|package|test|memcheck|bench|web|orca|windows|release]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another install running at the same time (a second build of the game) is waited for.
apt=(apt-get -q -o DPkg::Lock::Timeout=900)
"${sudo[@]}" "${apt[@]}" update
"${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
