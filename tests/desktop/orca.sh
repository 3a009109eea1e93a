#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Plays the game under the Orca screen reader on a private Xvfb, with a
# private session bus and accessibility bus, and prints what Orca spoke (the
# "SPEECH OUTPUT" lines of its debug log; no speech synthesiser is needed).
# The keys are pressed as a keyboard user would: Tab to a key, Space. Fails
# when Orca did not speak an exchange, Reset or Solve, or when anything else
# was spoken after Solve's words, which would cut them off: Solve turns
# itself off, and the focus moving on must be spoken before them, not after.
# (scripts/setup.sh orca)
# Usage: orca.sh PROGRAM [LOG]    (the game; LOG keeps Orca's whole debug log)
set -euo pipefail
program=$(realpath "$1")
keep=${2:-}
for tool in orca Xvfb xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -z "$keep" ] || cp "$work/orca.log" "$keep" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/home"

. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1024x768 "$work" || exit 1
pids+=("$xvfb_pid")

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# No speech server: Orca still logs every utterance.
export SPEECHD_ADDRESS=unix_socket:$work/runtime/no-speechd

dbus-daemon --session --nofork --nopidfile --print-address=4 --address="unix:path=$work/runtime/bus" \
    4>"$work/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do
    grep -q . "$work/bus" 2>/dev/null && break
    sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
# What a desktop does when its screen reader is switched on: toolkits then
# connect to the accessibility bus.
gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.freedesktop.DBus.Properties.Set \
    org.a11y.Status IsEnabled '<true>' >/dev/null
gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.freedesktop.DBus.Properties.Set \
    org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null

orca --debug-file="$work/orca.log" -u "$work/home/orca" >/dev/null 2>&1 &
orca_pid=$!
pids+=($orca_pid)
for _ in $(seq 200); do
    grep -q "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null && break
    sleep 0.05
done
sleep 2

"$program" >/dev/null 2>&1 &
pids+=($!)
window=
for _ in $(seq 200); do
    window=$(xdotool search --name '^Dorvane$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || { echo "no Dorvane window within 10 s"; exit 1; }
sleep 3

mark() { echo "$(date +%H:%M:%S.%6N) === $1" >>"$work/steps"; }
press() { xdotool key --window "$window" "$@"; sleep 1.5; }
# Tab order: text box, Solve, then the keys in slot order 1, 2, 5, 4, 8, 7, 3, 6, 9.
mark "Tab to Solve"; press Tab
mark "Tab to the key 8"; press Tab Tab
mark "Space on 8"; press space
mark "Tab to 5, 4, then the key 2 (slot 8); Space: 8 and 2 exchange"; press Tab Tab Tab
press space
mark "Shift+Tab to 4, Space; Shift+Tab to 5, Space: 4 and 5 exchange"; press shift+Tab
press space
press shift+Tab
press space
mark "Tab to Reset, Space"; press Tab Tab Tab Tab Tab Tab Tab
press space
mark "Shift+Tab to Solve, Space"; press shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab
press space
# Anything that would cut Solve's words off comes within this.
sleep "${DORVANE_ORCA_SETTLE:-3}"
# Orca writes the rest of its log as it ends. On a busy machine it has been
# seen never to end: after half a minute it is stopped, its log's end lost.
kill "$orca_pid"
for _ in $(seq 300); do
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$orca_pid" 2>/dev/null; then
    echo "Orca did not end within 30 s of being asked to: the end of its log is lost"
    kill -KILL "$orca_pid"
fi
wait "$orca_pid" 2>/dev/null || true

# The utterances, each under the step that caused it (both carry the time).
{ cat "$work/steps"; sed -n 's/^\([0-9:.]*\) - SPEECH OUTPUT: /\1     /p' "$work/orca.log"; } |
    sort -s -k1,1 | cut -d' ' -f2-

# What must have been spoken: each exchange's answer, Reset's and Solve's.
status=0
solved=$(grep -v '^#' "$(dirname "$0")/../data/solve-spoken.txt")
for line in "729 - 456 <> 183. The equation does not hold." "729 - 546 = 183. The equation holds." \
            "789 - 456 <> 123. The equation does not hold." "$solved"; do
    grep -qF "SPEECH OUTPUT: 'notification $line" "$work/orca.log" || { echo "Orca did not say: $line"; status=1; }
done
# Solve's words are the last before Orca's own goodbye: nothing cut them off.
last=$(grep "SPEECH OUTPUT: " "$work/orca.log" | grep -vF "SPEECH OUTPUT: 'Screen reader off." | tail -n1)
[[ $last == *"SPEECH OUTPUT: 'notification $solved'"* ]] || { echo "Solve's words were cut off by: $last"; status=1; }
exit $status
