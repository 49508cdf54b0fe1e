#!/usr/bin/env bash
# The game links no HTTP, TLS or picture-decoding library: those are its network helper's.
#   network_outside.sh GAME HELPER
set -euo pipefail
game=$1 helper=$2
forbidden='libcurl|libssl|libcrypto|libgnutls|libnghttp|libssh|libldap|libkrb5|libgssapi|libjpeg|libSDL2_image|libtiff|libwebp|libavif|libjxl'
status=0
game_libs=$(ldd "$game")
helper_libs=$(ldd "$helper")
if grep -E "$forbidden" <<<"$game_libs"; then
    echo "the game links the above"; status=1
fi
for needed in libcurl libjpeg libpng; do
    grep -q "$needed" <<<"$helper_libs" || { echo "the helper lacks $needed"; status=1; }
done
for unwanted in libSDL2 libcairo libsqlite3 libespeak; do
    if grep -q "$unwanted" <<<"$helper_libs"; then echo "the helper links $unwanted"; status=1; fi
done
exit $status
