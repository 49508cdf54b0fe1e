#!/usr/bin/env bash
# Installs what is missing, builds, puts the game in the desktop's menu, and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target solitaire-collection
scripts/install-desktop-entry.sh build
exec build/solitaire-collection "$@"
