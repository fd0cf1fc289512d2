#!/bin/sh
# The desktop game on a virtual X server with German and French keyboard
# layouts, driven by synthetic key presses of the keys by their labels:
#   de: the key labelled Z (where US has Y) does not leave at the exit
#       prompt; the key labelled Y leaves it with status 0.
#   fr: Alt with the key labelled M (where US has ;) opens the text menu,
#       and Shift with the top row types the digits: CONSTRUCTION's highest
#       number becomes 47 in the settings file.
# Run with the executable. Needs Xvfb, setxkbmap and xdotool.
exe="$1"
for tool in Xvfb setxkbmap xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/deps.sh test)"; exit 1; }
done
dir=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -s "$dir/err" ] && cat "$dir/err"
    exit 1
}

# A display number of its own: the server picks a free one. It keeps its
# keyboard layout between clients (-noreset).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
i=0
while [ ! -s "$dir/display" ]; do
    i=$((i + 1))
    [ $i -gt 300 ] && fail "Xvfb did not start: $(cat "$dir/xvfb.log")"
    sleep 0.1
done
DISPLAY=":$(cat "$dir/display")"
export DISPLAY
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Sets the layout and checks that the server took it: keycode 29 is where US has Y.
layout() {
    setxkbmap "$1" || fail "setxkbmap $1"
    xmodmap -pke 2>/dev/null | grep -q "^keycode  29 = $2 " || fail "the $1 layout did not take"
}

# Starts the game in the settings folder with the keys it types itself (the
# title and the picture menu are the same on every layout), and waits for
# its window to show and take the keyboard.
start() {
    (cd "$dir" && exec "$exe" --mute --scale=1 --until=240000 --keys="$1" >"$dir/out" 2>"$dir/err") &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^MIRABOO$' | head -n 1)
    [ -n "$window" ] || fail "no window"
    xdotool windowfocus --sync "$window" || fail "the window does not take the keyboard"
}

# Waits up to a minute for the game to end; its status.
finish() {
    i=0
    while kill -0 "$game" 2>/dev/null; do
        i=$((i + 1))
        [ $i -gt 600 ] && { kill "$game"; wait "$game"; game=""; return 124; }
        sleep 0.1
    done
    wait "$game"
    status=$?
    game=""
    return $status
}

running() { kill -0 "$game" 2>/dev/null; }

# German: the exit prompt opens at 3.5 s of the game's clock; the keys
# below come well after it, each after the game had time for the last.
layout de z
start '@2000 space @3500 esc'
sleep 6
xdotool key z
sleep 2
running || fail "de: the key labelled Z answered the exit prompt"
xdotool key Escape
sleep 2
xdotool key y
finish
status=$?
[ $status -eq 0 ] || fail "de: the key labelled Y at the exit prompt ended with status $status, not 0"
echo "ok (de): Z stays, Y leaves with status 0"

# French: from the picture menu, Alt-M; CONSTRUCTION (Space, Enter), its
# options (Enter, Enter), the highest number 4 and 7 by Shift with the top row.
layout fr y
rm -f "$dir/miraboo.dat"
start '@2000 space'
sleep 5
xdotool key alt+m
for key in space Return Return Return shift+apostrophe shift+egrave; do
    sleep 1.5
    xdotool key "$key"
done
# The settings are written when the game starts: byte 8 is CONSTRUCTION's highest number.
i=0
top=""
while [ $i -lt 600 ]; do
    [ -s "$dir/miraboo.dat" ] && top=$(od -An -tu1 -j7 -N1 "$dir/miraboo.dat" | tr -d ' ')
    [ "$top" = 47 ] && break
    running || break
    i=$((i + 1))
    sleep 0.1
done
[ "$top" = 47 ] || fail "fr: CONSTRUCTION's highest number is '${top}', not 47 (Alt-M or the digits failed)"
echo "ok (fr): Alt-M opened the text menu, Shift with the top row typed 4 and 7"
