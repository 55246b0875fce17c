#!/usr/bin/env bash
# Brings the catalogs up to date with the texts of the sources: the English
# one with every text, the Russian one with the plural forms only (its other
# texts are the sources' own). Without file locations, so that moving code
# leaves the catalogs alone. Run from anywhere; ROOT another checkout.
set -euo pipefail

root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
sources=("$root/src/os" "$root/src/sheet" "$root/src/document" "$root/src/output" "$root/src/ui" "$root/src/app"
         "$root/src/print" "$root/src/server")
common=(-silent -extensions cpp,h -locations none -no-obsolete -source-language ru -I "$root/src")

"$lupdate" "${common[@]}" "${sources[@]}" -target-language en -ts "$root/i18n/quadcards_en.ts"
"$lupdate" "${common[@]}" -pluralonly "${sources[@]}" -target-language ru \
  -ts "$root/i18n/quadcards_ru.ts"
