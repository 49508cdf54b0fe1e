#!/usr/bin/env bash
# Long kill storms over the stores, run by hand (the test run keeps short ones): a program
# killed at random moments of its first start, its daily gift in flight and its purchases and
# their crediting; and the game service's player renamed under kills. Each kill is followed by
# a start that must find every coin owed exactly once, and every file passes integrity_check.
#   bench/store_kill_storms.sh [BUILD_DIR] [KILLS]
set -euo pipefail
build=${1:-build}
kills=${2:-1000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
COINS_KILLS=$kills "$build/unit_tests" --gtest_filter='CoinsKill.*' \
    --gtest_output="xml:$out/coins.xml" >/dev/null
RENAME_KILLS=$kills "$build/unit_tests" --gtest_filter='StoreFaults.ThePlayersName*' \
    --gtest_output="xml:$out/rename.xml" >/dev/null
echo "coin storm: $kills kills, none lost or doubled, files healthy; where the kills fell:"
grep -o 'killed_in_[a-z]" value="[0-9]*"' "$out/coins.xml" |
    sed 's/killed_in_o"/  opening the files and the first start/; s/killed_in_f"/  the daily gift in flight/;
         s/killed_in_s"/  opening the store/; s/killed_in_p"/  purchases and their crediting/;
         s/ value="\([0-9]*\)"/: \1/'
echo "rename storm: $kills kills, the player's row always there, file healthy;" \
    "$(grep -o 'renamed" value="[0-9]*"' "$out/rename.xml" | grep -o '[0-9]*') rounds renamed it"
