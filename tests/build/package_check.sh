#!/usr/bin/env bash
# Builds the Debian package from the build tree and lets lintian judge it: no error and no
# warning. Skipped, with one line, where lintian is missing.
#   package_check.sh BUILD_DIR
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "skipped: lintian is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A folder of its own, so a package built by hand in the build tree is left alone.
(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/*.deb)
report=$(lintian --pedantic "$deb" 2>&1 || true)
# The report is shown when it fails the package; a passing run prints nothing.
if echo "$report" | grep -qE '^(E|W):'; then
    echo "$report"
    exit 1
fi
