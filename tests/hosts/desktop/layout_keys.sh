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
# title and the picture menu are the same on every layout) and more options;
# it records what reaches it in $dir/record and logs its sound in $dir/sound
# (both written as it goes, in machine time). Waits for its window to show
# and take the keyboard.
start() {
    keys="$1"
    shift
    rm -f "$dir/record" "$dir/sound"
    (cd "$dir" && exec "$exe" --mute --scale=1 --clock=1000000 --until=240000 --keys="$keys" \
        --record=record --sound-log=sound "$@" >"$dir/out" 2>"$dir/err") &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^MIRABOO$' | head -n 1)
    [ -n "$window" ] || fail "no window"
    xdotool windowfocus --sync "$window" || fail "the window does not take the keyboard"
}

running() { kill -0 "$game" 2>/dev/null; }

# Waits up to a minute (of polls every 0.1 s) for the shell condition $1;
# fails saying $2 when it does not come.
wait_until() {
    i=0
    until eval "$1"; do
        i=$((i + 1))
        [ $i -gt 600 ] && fail "waited a minute for $2"
        sleep 0.1
    done
}

# The machine time of the record's last line.
last_ms() { tail -n 1 "$dir/record" | sed 's/^@\([0-9]*\) .*/\1/'; }

# Types a key and waits until the record shows that it reached the game.
type_key() {
    before=$(wc -l <"$dir/record")
    xdotool key "$1"
    wait_until '[ "$(wc -l <"$dir/record")" -gt "$before" ]' "$1 to reach the game"
}

# Waits up to a minute for the game to end; its status.
finish() {
    i=0
    while running; do
        i=$((i + 1))
        [ $i -gt 600 ] && { kill "$game"; wait "$game"; game=""; return 124; }
        sleep 0.1
    done
    wait "$game"
    status=$?
    game=""
    return $status
}

# German: the exit prompt opens at 3.5 s of the game's clock; the shot at 4 s
# says it is waiting for a key.
layout de z
start '@2000 space @3500 esc' --shot=4000:prompt.png
wait_until '[ -e "$dir/prompt.png" ] || ! running' "de: the exit prompt"
running || fail "de: the game ended before its exit prompt"
type_key z
# Z is "no": the picture menu goes on and sounds again; had it answered
# "yes", the game would have ended.
z_ms=$(last_ms)
wait_until 'awk -v t="$z_ms" '\''$1 > t { found = 1 } END { exit !found }'\'' "$dir/sound" || ! running' \
    "de: the picture menu after the key labelled Z"
running || fail "de: the key labelled Z answered the exit prompt"
type_key Escape
xdotool key y
finish
status=$?
[ $status -eq 0 ] || fail "de: the key labelled Y at the exit prompt ended with status $status, not 0"
tail -n 1 "$dir/record" | grep -q ' exit$' || fail "de: the record does not end with the game leaving"
echo "ok (de): Z stays, Y leaves with status 0"

# French: from the picture menu (drawn by the shot at 3 s), Alt-M;
# CONSTRUCTION (Space, Enter), its options (Enter, Enter), the highest number
# 4 and 7 by Shift with the top row.
layout fr y
rm -f "$dir/miraboo.dat"
start '@2000 space' --shot=3000:menu.png
wait_until '[ -e "$dir/menu.png" ] || ! running' "fr: the picture menu"
running || fail "fr: the game ended before the picture menu"
for key in alt+m space Return Return Return shift+apostrophe shift+egrave; do
    type_key "$key"
done
# The settings are written when the game starts: byte 8 is CONSTRUCTION's highest number.
top=""
wait_until 'top=$(od -An -tu1 -j7 -N1 "$dir/miraboo.dat" 2>/dev/null | tr -d " "); [ "$top" = 47 ] || ! running' \
    "fr: CONSTRUCTION's highest number 47 in the settings file"
[ "$top" = 47 ] || fail "fr: CONSTRUCTION's highest number is '${top}', not 47 (Alt-M or the digits failed)"
echo "ok (fr): Alt-M opened the text menu, Shift with the top row typed 4 and 7"
