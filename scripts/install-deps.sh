#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the package and the game need; skips apt
# when all are there. tzdata serves --tz; desktop-file-utils checks the desktop entry;
# dpkg-dev and file let cpack work out the package's library dependencies; python3 fills the
# packaging files with the translation table's texts; appstream, lintian and man-db check the
# software centre's metadata, the package and the manual page.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  libsdl2-dev libsdl2-ttf-dev libsqlite3-dev libpng-dev libcairo2-dev libglib2.0-dev libfontconfig-dev libx11-dev
  libasound2-dev
  libespeak-ng-dev
  libcurl4-openssl-dev libjpeg-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-noto-core fonts-dejavu-core tzdata
  desktop-file-utils dpkg-dev file
  python3 appstream lintian man-db
)
[ "${WITH_XVFB:-0}" = 1 ] && packages+=(xvfb xauth x11-utils x11-apps imagemagick openbox sqlite3)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
