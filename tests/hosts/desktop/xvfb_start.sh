# Sourced by the desktop tests: start_xvfb WIDTHxHEIGHT starts an X server of
# the test's own (Xvfb) in the current folder, sets xvfb to its process and
# DISPLAY to its display, waiting up to 30 s for it to say its number.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>display >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 300); do [ -s display ] && break; sleep 0.1; done
    [ -s display ] || { echo "Xvfb did not start within 30 s"; exit 1; }
    export DISPLAY=":$(cat display)"
}
