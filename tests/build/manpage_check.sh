#!/usr/bin/env bash
# The manual page shows under man without a warning, and names every option and every script
# command that --help lists. Skipped, with one line, where man is missing.
#   manpage_check.sh PROGRAM PAGE
set -euo pipefail
program=$1 page=$2
command -v man >/dev/null || { echo "skipped: man is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
MANWIDTH=100 man --warnings -l "$page" >"$tmp/page.txt" 2>"$tmp/warnings.txt"
if [ -s "$tmp/warnings.txt" ]; then echo "man warns:"; cat "$tmp/warnings.txt"; exit 1; fi
"$program" --help >"$tmp/help.txt"
status=0
# Options: every --word of the help. Commands: the first word of each " | "-separated form in
# the help's list of script lines (the lines indented by four).
{ grep -oE -- '--[a-z][a-z-]*' "$tmp/help.txt"
  grep -E '^    [a-z]' "$tmp/help.txt" | sed 's/ | /\n/g' | awk '{print $1}'
} | sort -u >"$tmp/names.txt"
[ -s "$tmp/names.txt" ] || { echo "no options or commands read from --help"; exit 1; }
while read -r name; do
    grep -qF -- "$name" "$tmp/page.txt" || { echo "not in the manual page: $name"; status=1; }
done <"$tmp/names.txt"
exit $status
