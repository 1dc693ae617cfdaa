#!/usr/bin/env bash
# Takes a picture of every screen: builds the tour (tests/tour) in build-tour/, then, under a virtual
# display of 1024x768, runs it. For each demo user it starts the stand-in with demo data on free ports, with
# this machine registered for that user, runs the real program in-process, logs in through the real login
# window (BAYI / 1234, then YONETICI / 1234) and visits each screen, writing one PNG per screen. Two more
# sessions show what the login opens instead of the main window: the request form of a machine the server
# does not know, and the self-update window of a server that asks for a newer client.
#
#   scripts/tour.sh            # pictures into ./tour
#   scripts/tour.sh DIR        # pictures into DIR
#
# TOUR_BUILD_DIR moves the build folder, TOUR_JOBS sets the build's jobs (default: all cores).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-tour}")"
build="${TOUR_BUILD_DIR:-$root/build-tour}"
jobs="${TOUR_JOBS:-$(nproc)}"

"$root/scripts/setup"

# Compiled objects are shared between checkouts through ccache, keyed relative to the checkout.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZI_BENCH=OFF >/dev/null
cmake --build "$build" --target zi_tur b2b-standin -j"$jobs"

mkdir -p "$out"
echo "tour.sh: pictures go to $out"
export QTWEBENGINE_DISABLE_SANDBOX=1
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x768x24" "$build/tests/tour/zi_tur" "$out"
