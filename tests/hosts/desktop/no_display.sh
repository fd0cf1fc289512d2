#!/bin/sh
# The desktop game with no display to open its window on: one line on stderr
# saying so, status 1, and no game running unseen. Run with the executable.
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A display number no X server listens on.
n=471
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
failed=0
check() {  # what the case is, then the environment for env(1)
    what="$1"
    shift
    (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$dir" \
        "$@" timeout 60 "$exe" --until=30000 >"$dir/out" 2>"$dir/err")
    status=$?
    lines=$(wc -l <"$dir/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "cannot open the window" "$dir/err"; then
        echo "FAIL ($what): status $status (want 1), $lines lines on stderr (want 1):"
        cat "$dir/err"
        failed=1
    else
        echo "ok ($what): $(cat "$dir/err")"
    fi
}
check "no DISPLAY nor WAYLAND_DISPLAY"
check "a display nobody serves" DISPLAY=":$n"
check "empty DISPLAY" DISPLAY=
exit $failed
