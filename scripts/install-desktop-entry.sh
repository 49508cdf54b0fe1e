#!/usr/bin/env bash
# Puts the game built in BUILD_DIR into the user's desktop menu: the desktop entry (starting that
# build) under $XDG_DATA_HOME/applications and its icon in the user's icon theme folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
entry=$(ls "$build"/*.desktop 2>/dev/null | head -n 1)
if [ -z "$entry" ]; then
  echo "no desktop entry in $build; configure the build first" >&2
  exit 1
fi
id=$(sed -n 's/^Icon=//p' "$entry")
data=${XDG_DATA_HOME:-$HOME/.local/share}
mkdir -p "$data/applications" "$data/icons/hicolor/scalable/apps"
# Desktop entry rules: % doubled (field codes); inside double quotes \ " ` and $ escaped with a
# backslash; then every backslash doubled again (the rule for all strings of the file).
program=$(printf '%s' "$build/solitaire-collection" |
  sed -e 's/%/%%/g' -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g')
# sed's replacement text needs its own \ and & escaped once more.
replacement=$(printf 'Exec="%s"' "$program" | sed 's/[\\&|]/\\&/g')
sed "s|^Exec=.*|$replacement|" "$entry" > "$data/applications/$id.desktop.new"
mv "$data/applications/$id.desktop.new" "$data/applications/$id.desktop"
install -m 644 packaging/icon.svg "$data/icons/hicolor/scalable/apps/$id.svg"
# Menus notice new entries by themselves; the caches only speed that up where they exist.
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$data/applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null && [ -f "$data/icons/hicolor/index.theme" ]; then
  gtk-update-icon-cache -q "$data/icons/hicolor" || true
fi
