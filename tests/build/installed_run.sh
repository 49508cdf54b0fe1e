#!/usr/bin/env bash
# Installs the build to a temporary prefix and runs the installed program headless from an
# unrelated folder: its Spanish captions show that it found its data files beside itself.
#   installed_run.sh CMAKE BUILD_DIR
set -euo pipefail
cmake_cmd=$1 build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

"$cmake_cmd" --install "$build" --prefix "$prefix" >/dev/null
for f in bin/solitaire-collection bin/solitaire-collection-net share/solitaire-collection/assets/string.tsv \
    share/applications/org.cardtable.solitaire.desktop \
    share/metainfo/org.cardtable.solitaire.metainfo.xml \
    share/icons/hicolor/48x48/apps/org.cardtable.solitaire.png \
    share/icons/hicolor/scalable/apps/org.cardtable.solitaire.svg; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

printf 'set-string IDIOMA es\nload ConfigGameSceneZorarured\ndump\n' >"$tmp/script.txt"
mkdir "$tmp/elsewhere"
(cd "$tmp/elsewhere" && env -u SOLITAIRE_DEPLOYMENT "$prefix/bin/solitaire-collection" \
    --headless --script "$tmp/script.txt") >"$tmp/dump.json" 2>"$tmp/stderr.txt" || {
    echo "installed program failed:"; cat "$tmp/stderr.txt"; exit 1; }

status=0
for caption in Ajustes 'Cartas españolas' 'Girar tres cartas'; do
    if ! grep -qF "\"text\":\"$caption\"" "$tmp/dump.json"; then
        echo "missing caption: $caption"; status=1
    fi
done
for tag in settings spanish_cards turn_three_cards; do
    if grep -qF "\"text\":\"$tag\"" "$tmp/dump.json"; then
        echo "untranslated tag: $tag"; status=1
    fi
done
if grep -q 'deployment settings: cannot read' "$tmp/stderr.txt"; then
    echo "installed program lost its deployment settings:"; cat "$tmp/stderr.txt"; status=1
fi
exit $status
