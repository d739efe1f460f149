#!/usr/bin/env bash
# Opens the real game on a virtual display, on both renderers, and checks that it draws and ends cleanly.
set -euo pipefail

[ -n "${PEXARO_ON_VIRTUAL_DISPLAY:-}" ] ||
    PEXARO_ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24' "$0" "$@"

game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "$renderer renderer: $*"
    cat "$scratch/log"
    exit 1
}

# A blank or flat window holds only a handful of different pixels.
has_drawn() {
    local window
    window=$(xdotool search --onlyvisible --name '^Pexaro$') &&
        [ "$(xwd -silent -id "$window" | tail -c 2000000 | od -An -v -tx4 -w4 | sort -u | wc -l)" -gt 2000 ]
}

for renderer in software rhi; do
    QT_QUICK_BACKEND=$renderer ALSOFT_DRIVERS=null "$game" --offline --data-dir "$scratch/$renderer" 2>"$scratch/log" &
    pid=$!
    deadline=$((SECONDS + 60))
    until has_drawn; do
        kill -0 $pid 2>/dev/null || fail "the game ended by itself"
        [ $SECONDS -lt $deadline ] || fail "nothing was drawn"
        sleep 0.3
    done
    kill -TERM $pid
    wait $pid || fail "the game did not end cleanly"
    ! grep -q 'qrc:' "$scratch/log" || fail "QML warned"
    echo "$renderer renderer: drew and ended cleanly"
done
