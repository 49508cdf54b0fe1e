#!/usr/bin/env bash
# Opens and closes the program's window several times under a framing window manager on a
# private X server: it must reopen where it was left, not a frame's height lower each time.
#   window_reopen.sh PROGRAM
set -euo pipefail
program=$1
tmp=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1920x1080x24 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
display=$(tr -dc 0-9 <"$tmp/display")
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

place() {
    sqlite3 "$tmp/prefs.sqlite" \
        "select group_concat(value, ',') from (select * from prefs where key in ('window_x','window_y') order by key)" 2>/dev/null ||
        true
}
first=""
for run in 1 2 3 4; do
    SDL_AUDIODRIVER=dummy "$program" --prefs "$tmp/prefs.sqlite" >/dev/null 2>&1 &
    app=$!
    sleep 2.5
    kill -TERM "$app"
    wait "$app" || true
    now=$(place)
    [ -n "$now" ] || { echo "run $run stored no window place"; exit 1; }
    if [ -z "$first" ]; then
        first=$now
    elif [ "$now" != "$first" ]; then
        echo "run $run: the window moved from $first to $now"
        exit 1
    fi
done
