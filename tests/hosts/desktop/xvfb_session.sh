#!/bin/sh
# The real desktop host in an X server of its own (Xvfb), against the headless
# host. Both keep machine time, so their sound logs, shots and settings files
# must be equal byte for byte; nothing here asserts on real time.
#   xvfb_session.sh MIRABOO timing   scripted keys: the title, the picture menu's
#                                    passes, a game; the two sound logs equal
#   xvfb_session.sh MIRABOO replay   keys typed by xdotool at uneven moments,
#                                    recorded; the headless replay equal
set -eu
here=$(cd "$(dirname "$0")" && pwd)
xvfb= weston=
exe=$1
mode=$2
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

. "$here/xvfb_start.sh"
start_xvfb 1024x768
export SDL_AUDIODRIVER=dummy
clock=1700000000

same() {
    if ! cmp -s "$1" "$2"; then
        echo "FAIL: $1 and $2 differ"
        diff "$1" "$2" | head -20 || true
        exit 1
    fi
}

case $mode in
timing)
    # The title, then half a minute on the picture menu, a game started.
    keys='@1500 space @29000 right @29500 enter'
    "$exe" --mute --clock=$clock --keys="$keys" --until=36000 --shot=35000:desktop.png \
        --sound-log=desktop.log || [ $? -eq 124 ]
    "$exe" --headless --clock=$clock --keys="$keys" --until=36000 --shot=35000:headless.png \
        --sound-log=headless.log || [ $? -eq 124 ]
    same desktop.log headless.log
    same desktop.png headless.png
    echo "sound logs equal: $(wc -l <desktop.log) speaker changes in machine time"
    ;;
replay)
    "$exe" --mute --clock=$clock --record=session.txt --until=18000 --shot=17500:desktop.png \
        --sound-log=desktop.log &
    game=$!
    window=$(xdotool search --sync --onlyvisible --name MIRABOO | head -1)
    type() {  # KEY SECONDS: the key, then a pause
        xdotool key --window "$window" "$1"
        sleep "$2"
    }
    # Into the title's animation, along the picture menu as it draws, into
    # FREIGHT DEPOT, some crane moves and keys the game ignores. The pauses
    # are the player's uneven rhythm, not waits for a screen: whenever each
    # key lands, the record has it and the replay must match.
    sleep 0.9
    type space 0.45
    type Right 0.13
    type Right 1.7
    type Left 0.6
    type Right 0.9
    type Return 2.9
    type Right 0.07
    type Right 0.3
    type shift+a 0.5
    type Down 1.1
    type 7 0.2
    status=0
    wait $game || status=$?
    [ $status -eq 124 ] || { echo "FAIL: the desktop run ended with status $status"; exit 1; }
    mv miraboo.dat desktop.dat
    "$exe" --headless --replay=session.txt --shot=17500:headless.png \
        --sound-log=headless.log || [ $? -eq 124 ]
    same desktop.png headless.png
    same desktop.dat miraboo.dat
    same desktop.log headless.log
    echo "replay equal: $(grep -c '^@' session.txt) lines, $(wc -l <desktop.log) speaker changes"
    ;;
*)
    echo "mode: timing or replay"
    exit 2
    ;;
esac
