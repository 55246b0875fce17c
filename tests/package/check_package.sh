#!/usr/bin/env bash
# Builds the .deb from an already built tree into a temporary folder and checks
# what a user would get from it: the program, a valid desktop entry, the icon
# it names, valid metainfo, the manual page, the changelog and copyright, the
# web edition's service units (not enabled) and nginx example, the
# dependencies dpkg needs to pull in Qt, libcups2 (the preview asks the print
# server through it) and the fonts, and no error or warning from lintian.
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
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\.[a-z]+\>$ ]] || fail "maintainer: $maintainer"
[[ $maintainer != *@localhost* ]] || fail "maintainer address on localhost: $maintainer"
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
# --serve opens the web edition's module from where the package puts it.
out=$(timeout 3 "$bin" --serve 127.0.0.1:0 2>&1) || true
grep -qF 'сервер слушает' <<<"$out" || fail "quadcards --serve printed: $out"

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

# The manual page: compressed, and it renders with the options and statuses.
manpage="$root/usr/share/man/man1/quadcards.1.gz"
[[ -f $manpage ]] || fail "no manual page usr/share/man/man1/quadcards.1.gz"
gzip -t "$manpage" || fail "the manual page is not gzip"
zcat "$manpage" | grep -qF "quadcards @PROJECT_VERSION@" && fail "manual page version not filled in"
zcat "$manpage" | grep -qF "\"quadcards $version\"" || fail "manual page is not of version $version"
if command -v man >/dev/null; then
  page=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$manpage" 2>/dev/null | tr -s " ")
  for want in --pdf --json --load --sheets --a-lower --c-upper --first-card --serve \
              "EXIT STATUS" EXAMPLES "-30 to 0" "0 to 30" "1 to 1000"; do
    grep -qF -- "$want" <<<"$page" || fail "manual page lacks $want"
  done
fi

# The web edition as a service, installed but not enabled, sandboxed, with
# nginx's example beside the documentation.
for unit in quadcards-web.service quadcards-web@.service; do
  path="$root/usr/lib/systemd/system/$unit"
  [[ -f $path ]] || fail "no usr/lib/systemd/system/$unit"
  for want in DynamicUser=yes ProtectSystem=strict PrivateTmp=yes NoNewPrivileges=yes \
              MemoryMax= KillSignal=SIGTERM WantedBy=multi-user.target; do
    grep -q "^$want" "$path" || fail "$unit lacks $want"
  done
done
grep -qx 'ExecStart=/usr/bin/quadcards --serve 127.0.0.1:8080' \
  "$root/usr/lib/systemd/system/quadcards-web.service" || fail "quadcards-web.service's command"
grep -qx 'ExecStart=/usr/bin/quadcards --serve 127.0.0.1:%i' \
  "$root/usr/lib/systemd/system/quadcards-web@.service" || fail "quadcards-web@.service's command"
# Enabled would mean a link under etc, or a maintainer script that makes one.
dpkg-deb -c "$deb" | grep -q '/etc/' && fail "the package installs into /etc"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'postinst|preinst' &&
  fail "the package runs maintainer scripts"
grep -q 'proxy_pass http://quadcards;' "$root/usr/share/doc/quadcards/examples/nginx-quadcards.conf" ||
  fail "no nginx example"

doc="$root/usr/share/doc/quadcards"
zcat "$doc/changelog.gz" | head -n 1 | grep -qF "quadcards ($version)" ||
  fail "changelog does not start with version $version"
grep -qE '^Copyright: [0-9]{4}' "$doc/copyright" || fail "copyright file without a notice"

if command -v lintian >/dev/null; then
  # Errors and warnings fail; informational tags (hardening flags of the
  # build) are shown only.
  lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 |
    grep -v 'running with root privileges' || true
  lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"
else
  echo "lintian not installed: package lint skipped"
fi

echo "OK: $(basename "$deb")"
