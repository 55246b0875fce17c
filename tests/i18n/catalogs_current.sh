#!/usr/bin/env bash
# The catalogs hold every text of the sources and no other: i18n/update.sh,
# run on a copy of the checkout, leaves them as they are. Every English text
# is translated, every Russian plural written out.
# Usage: catalogs_current.sh CHECKOUT LUPDATE
set -euo pipefail
root=$1
export LUPDATE=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/src" "$root/i18n" "$copy/"
"$root/i18n/update.sh" "$copy"

for ts in quadcards_en.ts quadcards_ru.ts; do
  diff -u "$root/i18n/$ts" "$copy/i18n/$ts" >&2 ||
    fail "i18n/$ts is not what the sources give: run i18n/update.sh and translate what is new"
  if grep -n -E 'type="unfinished"|<translation/>|<translation></translation>|<numerusform/>|<numerusform></numerusform>' \
       "$root/i18n/$ts" >&2; then
    fail "i18n/$ts has texts without their translation"
  fi
done
echo "catalogs: up to date, every text translated"
