#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Usage: scripts/setup.sh [play|test|memcheck]
set -euo pipefail

packages=(cmake ninja-build g++ pkgconf
          qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libqt6opengl6-dev
          fonts-liberation)
case "${1:-play}" in
    play) ;;
    # The tests start their own X server, Wayland compositor and sound server.
    test|memcheck) packages+=(xvfb xauth x11-utils xdotool imagemagick weston qt6-wayland pulseaudio pulseaudio-utils) ;;&
    memcheck) packages+=(valgrind) ;;
    test) ;;
    *) echo "usage: $0 [play|test|memcheck]" >&2; exit 2 ;;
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
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
