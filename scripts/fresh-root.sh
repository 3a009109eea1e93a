#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Plays and tests the game as a new user's machine would: in a minimal Debian 12
# root made with debootstrap (git, ca-certificates and sudo added, nothing else),
# into which this checkout is copied. Only what the project's own scripts install
# is there.
#
# Usage: sudo scripts/fresh-root.sh [COMMAND...]
#   With no command: ./scripts/play.sh under xvfb-run (tests/desktop/first-play.sh), then
#   ./scripts/test.sh, then scripts/test-distributor.sh.
#   A command is run in the copied checkout instead, e.g. `./scripts/play.sh`.
#
# Kept between runs, in DORVANE_ROOT_CACHE (default /var/cache/dorvane-root): the
# untouched root as debootstrap made it, apt's downloaded packages and npm's cache.
# The Windows Qt comes from the invoking user's cache (scripts/windows-qt.sh), where
# it is named by what went into it. Nothing else comes from this machine.
# DORVANE_KEEP_ROOT=1 leaves the root in place afterwards, to look into.
set -euo pipefail
# Read whole before it runs: the checkout may change while it does.
{
cd "$(dirname "$0")/.."
checkout="$PWD"

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=DORVANE_ROOT_CACHE,DORVANE_KEEP_ROOT,DORVANE_DEBIAN_MIRROR,XDG_CACHE_HOME \
        "HOME=$HOME" "$checkout/scripts/fresh-root.sh" "$@"
fi

suite=bookworm
mirror="${DORVANE_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
cache="${DORVANE_ROOT_CACHE:-/var/cache/dorvane-root}"
qt_cache="${XDG_CACHE_HOME:-$HOME/.cache}/dorvane"
mkdir -p "$cache/debs" "$cache/archives/partial" "$cache/npm" "$qt_cache"

if ! command -v debootstrap >/dev/null; then
    apt-get -q -o DPkg::Lock::Timeout=900 update
    DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=900 install -y --no-install-recommends debootstrap
fi

# The untouched root, made once and unpacked afresh for every run. Its name says how
# it was made, so a change here makes a new one; after a week it is made again, with
# the fixes a new installation would have.
recipe="debootstrap --variant=minbase --include=git,ca-certificates,sudo $suite $mirror"
base="$cache/root-$(printf '%s\n' "$recipe" | sha256sum | cut -c 1-12).tar"
if [ -z "$(find "$base" -mtime -7 2>/dev/null)" ]; then
    echo "== Making a minimal Debian root: $recipe"
    made=$(mktemp -d /var/tmp/dorvane-debootstrap.XXXXXX)
    debootstrap --variant=minbase --include=git,ca-certificates,sudo \
        --cache-dir="$cache/debs" "$suite" "$made" "$mirror" >"$made.log" 2>&1 ||
        { tail -n 20 "$made.log" >&2; rm -rf "$made" "$made.log"; exit 1; }
    # As the installer writes them: the release, its updates and its security fixes.
    rm -f "$made/etc/apt/sources.list"
    cat >"$made/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    tar -C "$made" -cf "$base.new" .
    mv "$base.new" "$base"
    rm -rf "$made" "$made.log"
fi

root=$(mktemp -d /var/tmp/dorvane-root.XXXXXX)
inside=
cleanup() {
    # What runs inside goes first: the root is not taken from under it. (unshare
    # ignores TERM while it waits: KILL ends it, and its namespace with it.)
    if [ -n "$inside" ]; then
        kill -KILL "$inside" 2>/dev/null || true
        wait "$inside" 2>/dev/null || true
    fi
    if [ "${DORVANE_KEEP_ROOT:-}" = 1 ]; then
        echo "The root is kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
tar -C "$root" -xf "$base"
# As / is: apt's and man's own users read and write in it.
chmod 755 "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The network's own authorities: a machine whose connections pass through a proxy
# that signs them trusts it in its certificate store, and so must the root.
awk -v folder="$root/usr/local/share/ca-certificates" '
    /-----BEGIN CERTIFICATE-----/ { certificate = "" }
    { certificate = certificate $0 "\n" }
    /-----END CERTIFICATE-----/ {
        if (FILENAME == ARGV[1]) known[certificate] = 1
        else if (!(certificate in known)) printf "%s", certificate > (folder "/network-" ++n ".crt")
    }' "$root/etc/ssl/certs/ca-certificates.crt" /etc/ssl/certs/ca-certificates.crt
if ls "$root"/usr/local/share/ca-certificates/network-*.crt >/dev/null 2>&1; then
    chroot "$root" update-ca-certificates >/dev/null 2>&1
fi

# The checkout as it is, with its history (the licence check and the release read
# git) and its uncommitted changes, without its builds.
git clone -q --no-hardlinks "$checkout" "$root/root/dorvane"
git -C "$checkout" ls-files -z --cached --others --exclude-standard |
    (cd "$checkout" && xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$checkout" --null --no-recursion -T - -cf - | tar -C "$root/root/dorvane" -xf -
git -C "$checkout" ls-files -z --deleted | (cd "$root/root/dorvane" && xargs -0 -r rm -f --)

if [ $# -eq 0 ]; then
    set -- bash -c 'for step in tests/desktop/first-play.sh ./scripts/test.sh ./scripts/test-distributor.sh; do
                        start=$SECONDS; $step || exit; echo "== $step: $((SECONDS - start)) s"; done'
fi

# Everything runs in namespaces of its own: the mounts go with it, and so does
# every process it started (X servers, Wine, sound servers), however it ends
# (--kill-child: with unshare goes the namespace's first process, and with that
# every other in it).
export root cache qt_cache
status=0
unshare --mount --pid --fork --kill-child --propagation private bash -euo pipefail -c '
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    # Download caches only: apt keeps the packages it fetched, npm its tarballs.
    mount --bind "$cache/archives" "$root/var/cache/apt/archives"
    mkdir -p "$root/root/.npm" "$root/root/.cache/dorvane"
    mount --bind "$cache/npm" "$root/root/.npm"
    mount --bind "$qt_cache" "$root/root/.cache/dorvane"
    exec chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
        bash -c "cd /root/dorvane && exec \"\$@\"" fresh-root "$@"
' fresh-root "$@" &
inside=$!
wait "$inside" || status=$?
inside=
echo "== scripts/fresh-root.sh: $SECONDS s"
exit "$status"
exit
}
