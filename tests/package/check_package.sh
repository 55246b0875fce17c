#!/usr/bin/env bash
# Builds the .deb from an already built tree into a temporary folder and checks
# what a user would get from it: the program, a valid desktop entry, the icon
# it names, valid metainfo, and the dependencies dpkg needs to pull in Qt,
# libcups2 (the preview asks the print server through it) and the fonts.
# Usage: check_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail

build_dir=$1
version=$2
app_id=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log" >&2; fail "cpack did not build the package"; }

arch=$(dpkg --print-architecture)
deb="$tmp/out/quadcards_${version}_${arch}.deb"
[[ -f $deb ]] || { ls -l "$tmp/out" >&2; fail "no $(basename "$deb")"; }

# Control fields.
[[ $(dpkg-deb -f "$deb" Package) == quadcards ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version"
[[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] || fail "architecture"
[[ $(dpkg-deb -f "$deb" Section) == education ]] || fail "section"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Split on commas and drop version constraints so a name cannot match inside
# another one.
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g')
for want in libqt6widgets6 libqt6core6 libcups2 fonts-liberation2; do
  grep -qx "$want" <<<"$names" || fail "Depends lacks $want"
done

# Everything goes under /usr; a path outside it means an absolute install
# destination slipped in somewhere.
stray=$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[[ -z $stray ]] || fail "files outside /usr: $stray"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"

bin="$root/usr/bin/quadcards"
[[ -x $bin ]] || fail "no usr/bin/quadcards"
file -b "$bin" | grep -q '^ELF .* executable' || fail "usr/bin/quadcards is not an executable: $(file -b "$bin")"
# The packaged (stripped) binary must still load against the system's Qt.
# The timeout only guards against a build that ignores --version and opens
# its window instead.
out=$(QT_QPA_PLATFORM=offscreen timeout 20 "$bin" --version 2>&1) || fail "quadcards --version failed: $out"
grep -qF "$version" <<<"$out" || fail "quadcards --version printed: $out"

desktop="$root/usr/share/applications/$app_id.desktop"
[[ -f $desktop ]] || fail "no desktop entry $app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop entry is not valid"
grep -qx 'Exec=quadcards' "$desktop" || fail "desktop entry does not start quadcards"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry names another icon"

icon="$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
[[ -f $icon ]] || fail "no icon $app_id.svg"
file -b "$icon" | grep -qi 'SVG' || fail "icon is not SVG: $(file -b "$icon")"

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
[[ -f $metainfo ]] || fail "no metainfo $app_id.metainfo.xml"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "metainfo id differs from $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$metainfo" || fail "metainfo is not valid"
else
  echo "appstreamcli not installed: metainfo validation skipped"
fi

echo "OK: $(basename "$deb")"
