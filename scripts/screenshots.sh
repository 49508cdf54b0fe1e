#!/usr/bin/env bash
# Makes the pictures of docs/screenshots/ anew from headless runs of the build: the main menu
# and the three tables, a few moves into a deal, in a wide and a tall window.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/solitaire-collection
[ -x "$program" ] || { echo "no program at $program: build first (cmake --build $build)" >&2; exit 1; }
out=docs/screenshots
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# name screen seed: the lines after the screen has loaded and dealt.
shot() {
    local name=$1 screen=$2 seed=$3 moves=$4
    for shape in wide:1280x720 tall:720x1280; do
        printf 'load %s\nwait 8\n%b\nwait 2\nscreenshot %s\n' "$screen" "$moves" \
            "$PWD/$out/$name-${shape%%:*}.png" >"$tmp/script.txt"
        SDL_AUDIODRIVER=dummy "$program" --headless --script "$tmp/script.txt" --seed "$seed" \
            --size "${shape#*:}" --prefs "$tmp/prefs-$name-${shape%%:*}.sqlite"
    done
}

shot main-menu MainSceneZorarured 1 ''
shot klondike GameSceneZorarured 7 'tap ButtonPiloBaralla\nwait 1\ntap ButtonPiloBaralla'
shot freecell GameSceneFreeCell 5 ''
shot spider GameSceneSpider 1 ''
echo "pictures written to $out/"
