#!/bin/sh
# The window system going away under a running game: the X server ends (the
# game on X11), the Wayland compositor ends or is killed (the game on Wayland
# alone). Each time the game ends with status 1 and the one line
# "miraboo: the display went away" on stderr, its settings file as it was.
# And the quit SDL sends for a signal while the compositor lives still ends
# the game as closing the window does, with status 0.
#   display_gone.sh MIRABOO
set -u
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
xvfb="" weston="" game=""
stop() { for p in $game $weston $xvfb; do kill "$p" 2>/dev/null; done; }
trap 'stop; rm -rf "$work"' EXIT
cd "$work"
mkdir -m 700 runtime
export XDG_RUNTIME_DIR="$work/runtime"
failed=0
fail() { echo "FAIL ($case): $*"; [ -f err ] && cat err; failed=1; }

# Waits until the shell condition $1 holds, up to 60 s.
wait_for() {
    for _ in $(seq 600); do eval "$1" && return 0; sleep 0.1; done
    return 1
}

start_xvfb() {
    rm -f display
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display >/dev/null 2>&1 &
    xvfb=$!
    wait_for '[ -s display ]' || { echo "Xvfb did not start within 60 s"; exit 1; }
}

# A compositor on a socket of its own each time (a killed one leaves its socket).
socket=0
start_weston() {
    start_xvfb
    socket=$((socket + 1))
    DISPLAY=":$(cat display)" weston --backend=x11-backend.so --socket=miraboo-$socket \
        --idle-time=0 --use-pixman --width=1200 --height=960 >weston.log 2>&1 &
    weston=$!
    wait_for '[ -S runtime/miraboo-$socket ]' || { echo "weston did not start"; cat weston.log; exit 1; }
}

# Starts the game on the display the environment names ($@ for env(1)): the
# title, then the picture menu's first game, which stores the settings file;
# returns once the shot after that is written.
start_game() {
    rm -f miraboo.dat miraboo-record.csv shot.png err
    env SDL_AUDIODRIVER=dummy "$@" timeout 120 "$exe" --mute --clock=1700000000 \
        --keys='@1500 space @6000 space' --shot=8500:shot.png >/dev/null 2>err &
    game=$!
    wait_for '[ -s shot.png ] || ! kill -0 $game 2>/dev/null' && [ -s shot.png ] \
        || { fail "the game did not reach its first game"; return 1; }
    cp miraboo.dat before.dat
}

# Waits for the game to end; checks its status and its one line on stderr.
check_end() {  # STATUS LINE (LINE empty: nothing on stderr)
    status=0
    wait $game || status=$?
    game=""
    [ "$status" -eq "$1" ] || fail "status $status, want $1"
    if [ -n "$2" ]; then
        [ "$(cat err)" = "$2" ] || fail "stderr is not the one line '$2'"
    else
        [ ! -s err ] || fail "stderr is not empty"
    fi
    cmp -s miraboo.dat before.dat || fail "the settings file changed"
    leftovers=$(ls -A | grep -v -x -e runtime -e display -e weston.log -e err -e shot.png \
        -e miraboo.dat -e before.dat -e miraboo-record.csv)
    [ -z "$leftovers" ] || fail "files left behind: $leftovers"
    [ $failed -eq 1 ] || echo "ok ($case): status $status${2:+, \"$2\"}"
}

gone="miraboo: the display went away"

case="X11, the X server ends"
start_xvfb
if start_game env -u WAYLAND_DISPLAY DISPLAY=":$(cat display)"; then
    kill "$xvfb"
    check_end 1 "$gone"
fi
xvfb=""

for signal in TERM KILL; do
    case="Wayland, the compositor gets SIG$signal"
    start_weston
    if start_game env -u DISPLAY WAYLAND_DISPLAY=miraboo-$socket; then
        kill -s "$signal" "$weston"
        check_end 1 "$gone"
    fi
    stop
    weston="" xvfb=""
done

case="Wayland, the game gets SIGTERM with the compositor there"
start_weston
if start_game env -u DISPLAY WAYLAND_DISPLAY=miraboo-$socket; then
    kill -s TERM "$game"
    check_end 0 ""
fi
exit $failed
