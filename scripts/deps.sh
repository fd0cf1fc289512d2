#!/bin/sh
# Installs the Debian packages a task needs, when any is missing.
#   scripts/deps.sh play    what building and playing the game needs
#   scripts/deps.sh test    that and what the tests need
#   scripts/deps.sh native  that and what the tests but the browser's need
#   scripts/deps.sh bench   that and what bench/desktop_host needs (run by hand)
#   scripts/deps.sh web     what building the browser page needs (scripts/web)
set -e
play="cmake g++ make pkg-config libsdl2-dev libpulse-dev libpng-dev"
web="emscripten nodejs python3"
native="libgtest-dev desktop-file-utils appstream dpkg-dev file lintian weston xvfb xdotool x11-xkb-utils x11-xserver-utils pulseaudio"
test="$native $web chromium"
bench="pulseaudio pipewire pipewire-pulse wireplumber python3 time"
case "${1:-test}" in
    play) packages="$play" ;;
    test) packages="$play $test" ;;
    native) packages="$play $native" ;;
    bench) packages="$play $test $bench" ;;
    web) packages="$play $web" ;;
    *) echo "deps.sh: play, test, native, bench or web" >&2; exit 2 ;;
esac
missing=""
for p in $packages; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
# The browser tests' drivers come through npm; a Node.js that brings its own
# npm needs no Debian one.
if [ "${1:-test}" = test ] && ! command -v npm >/dev/null 2>&1; then
    missing="$missing npm"
fi
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
