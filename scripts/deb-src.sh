#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Makes `apt-get source PACKAGE` work: where apt knows no source for PACKAGE, adds
# deb-src entries beside the deb ones (the same mirrors, suites and signing key)
# and updates apt's lists. Messages go to standard error.
# Usage: scripts/deb-src.sh PACKAGE
set -euo pipefail
package=$1
apt-cache showsrc "$package" 2>/dev/null | grep -q "^Package: $package\$" && exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
sources=/etc/apt/sources.list.d/debian.sources
if [ -f "$sources" ]; then
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
        "$sources" | "${sudo[@]}" tee /etc/apt/sources.list.d/dorvane-src.sources >/dev/null
else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        | "${sudo[@]}" tee /etc/apt/sources.list.d/dorvane-src.list >/dev/null
fi
"${sudo[@]}" apt-get -q -o DPkg::Lock::Timeout=900 update >&2
