#!/bin/sh
# A replay played again in the window, under an X server of its own (Xvfb),
# while someone types and moves about in it: the window passes none of those
# keys on, so the session ends as the headless replay of it does.
#   replay_window.sh MIRABOO
set -eu
here=$(cd "$(dirname "$0")" && pwd)
xvfb= weston=
exe=$1
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

. "$here/xvfb_start.sh"
start_xvfb 1024x768
export SDL_AUDIODRIVER=dummy

# A session of the title and the picture menu, its arrow moved down twice.
cat >session.txt <<'REPLAY'
miraboo-replay 1 program 2.2
--machine=ega --clock=1700000000
@1500 space
@5000 down
@7000 down
@12000 end
REPLAY
"$exe" --headless --replay=session.txt --shot=11500:headless.png --sound-log=headless.log \
    || [ $? -eq 124 ]

"$exe" --mute --replay=session.txt --shot=11500:window.png --sound-log=window.log &
game=$!
window=$(xdotool search --sync --onlyvisible --name MIRABOO | head -1)
# Keys that would leave the title at once, start a game, open the text menu
# or the exit prompt, typed until the replay has ended.
while kill -0 $game 2>/dev/null; do
    for key in space Return Right alt+m Escape F1 7; do
        xdotool key --window "$window" "$key" 2>/dev/null || true
    done
    sleep 0.2
done
status=0
wait $game || status=$?
[ $status -eq 124 ] || { echo "FAIL: the replay in the window ended with status $status"; exit 1; }
cmp -s window.png headless.png || { echo "FAIL: keys typed into the window changed the replay"; exit 1; }
cmp -s window.log headless.log || { echo "FAIL: keys typed into the window changed its sounds"; exit 1; }
echo "replay in the window: typed keys ignored, the same screen and $(wc -l <window.log) speaker changes"
