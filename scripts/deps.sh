#!/bin/sh
# Installs the Debian packages a task needs, when any is missing.
#   scripts/deps.sh play    what building and playing the game needs
#   scripts/deps.sh test    that and what the tests need
#   scripts/deps.sh bench   that and what bench/desktop_host needs (run by hand)
set -e
play="cmake g++ make pkg-config libsdl2-dev libpng-dev"
test="libgtest-dev desktop-file-utils appstream dpkg-dev file xvfb xdotool x11-xkb-utils x11-xserver-utils"
bench="pulseaudio python3 time"
case "${1:-test}" in
    play) packages="$play" ;;
    test) packages="$play $test" ;;
    bench) packages="$play $test $bench" ;;
    *) echo "deps.sh: play, test or bench" >&2; exit 2 ;;
esac
missing=""
for p in $packages; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
