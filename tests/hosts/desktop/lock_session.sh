#!/bin/sh
# The window locked for a child (--lock), under an X server of its own (Xvfb):
# it opens in full screen; Escape and Y at the title, Alt-M in the picture
# menu, F11 and closing the window leave nothing and change nothing, so the
# picture menu stays; then Shift+Ctrl+Esc lifts the lock, and Escape and Y end
# the program with status 0. Each step waits, with a deadline, for its key in
# the session the window records as the keys reach the game.
#   lock_session.sh MIRABOO
set -eu
here=$(cd "$(dirname "$0")" && pwd)
xvfb= game=
exe=$1
work=$(mktemp -d)
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*"
    [ -f session.txt ] && sed -n "1,40p" session.txt
    exit 1
}

. "$here/xvfb_start.sh"
start_xvfb 1280x1024
export SDL_AUDIODRIVER=dummy

# Waits up to 60 s for the recorded session to hold COUNT (default 1) lines
# matching PATTERN.
reached() {
    for _ in $(seq 600); do
        [ "$(grep -c -- "$1" session.txt 2>/dev/null)" -ge "${2:-1}" ] && return 0
        kill -0 $game 2>/dev/null || fail "the game ended before '$1' reached it"
        sleep 0.1
    done
    fail "'$1' did not reach the game within 60 s"
}
# Waits up to 60 s for the title's tune to pass 1 s of machine time: the
# title is drawn and takes keys.
title_drawn() {
    for _ in $(seq 600); do
        awk '$1 >= 1000 { found = 1 } END { exit !found }' sound.log 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the title did not sound within 60 s"
}
# The window's size, as WIDTHxHEIGHT.
size() {
    xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}
# Asks the window to close, as a window manager's close button does
# (WM_DELETE_WINDOW); the X server has the request when this returns.
close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_char * 96)]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = int(sys.argv[1])
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
if not x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event)):
    sys.exit("the close request was not sent")
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XSync(display, 0)
PY
}

"$exe" --lock --mute --no-record --clock=1700000000 --record=session.txt \
    --sound-log=sound.log &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^MIRABOO$' | head -n 1)
[ -n "$window" ] || fail "no window within 60 s"
xdotool windowfocus --sync "$window" || fail "the window does not take the keyboard"
reached '^@0 lock$'
[ "$(size)" = 1280x1024 ] || fail "the locked window is $(size), not full screen"
title_drawn

xdotool key Escape
reached ' esc$'
xdotool key y
reached ' key:15=79$'  # no exit prompt: the Y leaves the title for the picture menu
xdotool key alt+m
reached ' alt-m$'
xdotool key F11
close_window "$window"
# Down does nothing in the picture menu; once it reaches the game, the window
# has had the F11 and the close before it.
xdotool key Down
reached ' down$'
kill -0 $game 2>/dev/null || fail "closing the locked window ended the game"
[ "$(size)" = 1280x1024 ] || fail "F11 took the locked window out of full screen: $(size)"
! grep -q ' close$' session.txt || fail "the close of the locked window reached the game"

# The screen then: the replay of the session so far, against the same session
# with keys that are nothing in those places without a lock (Alt-J at the
# title, Down in the picture menu): the picture menu, as if no key had come.
down_ms=$(sed -n 's/^@\([0-9]*\) down$/\1/p' session.txt)
shot_ms=$((down_ms + 200))
{ sed -n '1,/ down$/p' session.txt; echo "@$shot_ms end"; } >so_far.txt
sed -e '/^@0 lock$/d' -e 's/ esc$/ alt-j/' -e 's/ alt-m$/ down/' so_far.txt >unlocked.txt
"$exe" --headless --no-record --replay=so_far.txt --shot=$shot_ms:locked.png || [ $? -eq 124 ]
"$exe" --headless --no-record --replay=unlocked.txt --shot=$shot_ms:menu.png || [ $? -eq 124 ]
cmp -s locked.png menu.png || fail "the locked window's screen is not the picture menu"

# Lifted: Escape opens the exit prompt, Y ends the program.
xdotool key ctrl+shift+Escape
reached ' key:01+shift+ctrl$'
xdotool key Escape
reached ' esc$' 2
xdotool key y
status=0
for _ in $(seq 600); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
wait $game || status=$?
game=
[ $status -eq 0 ] || fail "after the lock was lifted, Escape and Y ended with status $status"
grep -q ' exit$' session.txt || fail "the session does not end with the program's exit"
echo "locked window: full screen, Escape, Y, Alt-M, F11 and the close refused; lifted, Y left"
