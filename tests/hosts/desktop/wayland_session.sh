#!/bin/sh
# The desktop host on a Wayland compositor with no X server for the game
# (weston, its X11 backend inside an Xvfb of its own, since its headless
# backend has no seat and SDL's Wayland driver cannot start on it): the window
# opens, plays the same keys at the same machine times as the headless host
# (equal shots and sound logs) and leaves; with WAYLAND_DISPLAY alone and with
# SDL_VIDEODRIVER=wayland.
#   wayland_session.sh MIRABOO
set -eu
here=$(cd "$(dirname "$0")" && pwd)
xvfb= weston=
exe=$1
work=$(mktemp -d)
trap 'kill $weston $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
mkdir -m 700 runtime
export XDG_RUNTIME_DIR="$work/runtime"

. "$here/xvfb_start.sh"
start_xvfb 1280x1024
weston --backend=x11-backend.so --socket=miraboo-test --idle-time=0 \
    --use-pixman --width=1200 --height=960 >weston.log 2>&1 &
weston=$!
for _ in $(seq 300); do [ -S runtime/miraboo-test ] && break; sleep 0.1; done
[ -S runtime/miraboo-test ] || { echo "weston did not start within 30 s"; cat weston.log; exit 1; }

clock=1700000000
# The title, the picture menu drawn and its arrow moved, the exit prompt, Y.
keys='@1500 space @6000 down @8500 esc @9500 y'
"$exe" --headless --clock=$clock --keys="$keys" --shot=8000:headless.png \
    --sound-log=headless.log >/dev/null 2>&1 || true
for driver in "" wayland; do
    status=0
    env -u DISPLAY WAYLAND_DISPLAY=miraboo-test SDL_AUDIODRIVER=dummy \
        ${driver:+SDL_VIDEODRIVER=$driver} \
        "$exe" --mute --clock=$clock --keys="$keys" --shot=8000:wayland.png \
        --sound-log=wayland.log >run.log 2>&1 || status=$?
    [ $status -eq 0 ] || { echo "FAIL: status $status on Wayland${driver:+ ($driver)}"; cat run.log; exit 1; }
    cmp -s wayland.png headless.png || { echo "FAIL: the Wayland window's shot differs"; exit 1; }
    cmp -s wayland.log headless.log || { echo "FAIL: the Wayland window's sounds differ"; exit 1; }
done
echo "wayland: the window played as the headless host, $(wc -l <wayland.log) speaker changes"
