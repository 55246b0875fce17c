#!/usr/bin/env bash
# Installs the Debian packages the build needs, then configures and builds the
# Release preset (QUADCARDS_PRESET another one, QUADCARDS_TARGET one target
# only). The "app" preset builds the program alone and needs only the packages
# to build and run it; every other preset builds the tests and benchmarks too,
# which need the rest. Called by run.sh and test.sh.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${QUADCARDS_PRESET:-release}

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n fonts-liberation2
  # The catalogs of the program's texts are compiled with lrelease.
  qt6-tools-dev qt6-l10n-tools
  # The preview asks the print server through libcups.
  libcups2-dev
  # The editable document is an OpenDocument text, a zip package.
  libzip-dev
  # The web edition's HTTP library (--serve), linked into the program.
  libcpp-httplib-dev
)
if [[ $preset != app ]]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick poppler-utils
    # The start-up benchmark watches the X server for the main window itself.
    libxcb1-dev
    # The window suites run again on an X server of their own with a window manager.
    openbox
    # The real-print test runs a print server of its own with a PDF queue.
    cups printer-driver-cups-pdf
    # The document tests have LibreOffice turn the .odt into a PDF.
    libreoffice-writer-nogui
    desktop-file-utils appstream dpkg-dev file lintian
    locales libc-l10n
    # The web edition in a real browser, behind nginx (with a certificate of
    # its own), and under load (bench/web).
    chromium chromium-driver python3-selenium nginx-light openssl hey wrk
    # The fuzzers build with clang; CI checks the sources' format.
    clang libclang-rt-14-dev clang-format
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" -S "$here" >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" ${QUADCARDS_TARGET:+--target "$QUADCARDS_TARGET"}
