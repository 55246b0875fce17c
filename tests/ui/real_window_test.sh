#!/usr/bin/env bash
# Starts the real program in a real X server, fills a sheet with a click, looks
# at the screen, and leaves through "Выход" and "Да".
# Usage: real_window_test.sh QUADCARDS [SCREENSHOT]
set -euo pipefail
[[ -n ${QUADCARDS_TRACE:-} ]] && set -x
bin=$1
shot=${2:-$(mktemp --suffix=.png)}

if [[ -z ${QUADCARDS_IN_XVFB:-} ]]; then
  export QUADCARDS_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*" >&2; exit 1; }
window_of() {  # waits for a visible window whose caption matches $1
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [[ -n $id ]] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window named '$1'"
}
# A motion first: after a screenshot Qt needs one to know what lies under the pointer.
click() { xdotool mousemove $(($1 + 1)) $(($2 + 1)); sleep 0.2; xdotool mousemove "$1" "$2" click 1; sleep 0.5; }
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }

LC_ALL=ru_RU.UTF-8 "$bin" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

main=$(window_of 'v 1\.0')
# With no window manager the window keeps its restored size: spread it over the screen.
xdotool windowmove "$main" 0 0 windowsize "$main" 1280 1024
sleep 1
# The print server's library (and what it brings) waits for the first
# preview, and the web edition's HTTP library and OpenSSL for --serve.
cups_mapped() { grep -q 'libcups\.so' "/proc/$pid/maps"; }
cups_mapped && fail "libcups loaded at start, before any preview"
grep -q -e 'libcpp-httplib\.so' -e 'libssl\.so' "/proc/$pid/maps" &&
  fail "the web edition's libraries loaded by the window"
eval "$(xdotool getwindowgeometry --shell "$main")"
# The content starts scrolled down by 19 pixels.
top=$((Y - 19))
click $((X + 8 + 96)) $((top + 88 + 20))   # Создать карточки
import -window root "$shot"

[[ $(pixel $((X + 4)) $((top + 80))) == "srgb(0,128,0)" ]] || fail "background is $(pixel $((X + 4)) $((top + 80))), not green"
# The first row's answer starts at (408, 112) on the page, the page at (8, 136).
dark=$(convert "$shot" -crop "240x20+$((X + 8 + 408))+$((top + 136 + 112))" -colorspace Gray \
  -format '%[fx:minima]' info:)
awk -v d="$dark" 'BEGIN { exit !(d < 0.3) }' || fail "no text where the first answer belongs (darkest $dark)"

click $((X + 208 + 96)) $((top + 88 + 20))  # Напечатать карточки
preview=$(window_of '^Print Preview$')
cups_mapped || fail "the first preview did not ask the print server"
xdotool windowmove "$preview" 2000 2000       # out of the way of the clicks below

click $((X + 626 + 88)) $((top + 88 + 20))  # Выход
# "Завершение работы...": xdotool matches the caption's legacy property, which
# need not hold UTF-8, so look for its ASCII end.
confirm=$(window_of '\.\.\.$')
eval "$(xdotool getwindowgeometry --shell "$confirm")"
click $((X + 32 + 208)) $((Y + 88 + 28))    # Да

for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the program did not end after «Да»"
wait $pid || fail "the program ended with status $?"
trap - EXIT
echo "real window: filled, looked at, left with status 0 ($shot)"
