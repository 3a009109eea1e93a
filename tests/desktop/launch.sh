#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Starts the installed game from its desktop entry as a menu does (gtk-launch),
# under a private Xvfb, and checks the window the desktop then sees: it is the
# installed program's, its class is the entry's StartupWMClass (how an X11
# desktop matches a window to its entry and icon), and it carries its icon at
# each of its sizes.
# Usage: launch.sh BINDIR DATADIR APP_ID ICON_SIZE...   (the staged install's folders)
set -euo pipefail
bindir=$1 datadir=$2 app_id=$3
shift 3
entry=$datadir/applications/$app_id.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || { echo "no StartupWMClass in $entry"; exit 1; }

work=$(mktemp -d)
xvfb_pid= game_pid=
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/home"

. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 800x640 "$work"

# A clean desktop session that knows only the staged install and the system's.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_DIRS=$datadir:/usr/share PATH=$bindir:$PATH
export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
gtk-launch "$app_id"

window=
for _ in $(seq 200); do
    window=$(xwininfo -name Dorvane 2>/dev/null | sed -n "s/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p" || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || { echo "no Dorvane window within 10 s"; exit 1; }
props=$(xprop -id "$window" WM_CLASS _NET_WM_PID _NET_WM_ICON)
game_pid=$(sed -n 's/^_NET_WM_PID(CARDINAL) = //p' <<<"$props")
echo "window $window of process $game_pid: $(head -1 <<<"$props")"

status=0
exe=$(readlink "/proc/$game_pid/exe")
[ "$exe" = "$bindir/dorvane" ] || { echo "the window is $exe's, not $bindir/dorvane's"; status=1; }
tr '\0' '\n' <"/proc/$game_pid/environ" | grep -qx "GIO_LAUNCHED_DESKTOP_FILE=$entry" ||
    { echo "the game was not started from $entry"; status=1; }
grep -qx "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" <<<"$props" ||
    { echo "the window's class is not StartupWMClass=$wm_class"; status=1; }
icons=$(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$props" | tr '\n' ' ')
wanted=$(printf 'Icon (%s x %s) ' $(for size in "$@"; do echo "$size $size"; done))
[ "$icons" = "$wanted" ] || { echo "the window's icons are ${icons:-none}, not $wanted"; status=1; }
exit $status
