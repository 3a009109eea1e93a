# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Sourced by the scripts that play the game on a private X server.
# start_xvfb SIZE FOLDER: starts Xvfb at SIZE (800x640) on a display number of
# its own choosing, noted in FOLDER, waits up to 20 s for it to be ready, and
# exports DISPLAY; xvfb_pid is the server's process. The server does not reset
# when its last client leaves: a launcher that hands over to the game and quits
# would otherwise take the server away from under the game's first connection.
start_xvfb() {
    local size=$1 note=$2/display
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$note" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 400); do
        [ -s "$note" ] && break
        sleep 0.05
    done
    [ -s "$note" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$note")"
}
