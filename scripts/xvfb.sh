# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The one way the game's scripts and tests start a private X server.
#
# Run as a program, `scripts/xvfb.sh SIZE FD` becomes Xvfb at SIZE (800x640)
# on a display number of its own choosing, which it writes to FD once it is
# ready (the C++ tests start it so, in tests/support/childserver.h). The
# server does not reset when its last client leaves: a launcher that hands
# over to the game and quits would otherwise take the server away from under
# the game's first connection.
#
# Sourced by a script, start_xvfb SIZE FOLDER starts it so, notes the display
# in FOLDER, waits up to 20 s for it to be ready and exports DISPLAY;
# xvfb_pid is the server's process.
case ${0##*/} in
xvfb.sh)
    exec Xvfb -displayfd "$2" -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1
    ;;
esac

dorvane_xvfb_script=$(cd "$(dirname "${BASH_SOURCE[0]:-$0}")" && pwd)/xvfb.sh

start_xvfb() {
    local size=$1 note=$2/display
    sh "$dorvane_xvfb_script" "$size" 3 3>"$note" &
    xvfb_pid=$!
    for _ in $(seq 400); do
        [ -s "$note" ] && break
        sleep 0.05
    done
    [ -s "$note" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$note")"
}
