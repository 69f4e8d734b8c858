#!/usr/bin/env bash
# Builds t318.exe (the windows preset) and starts it under Wine beside a
# copy of the bundled sample temp file. With a display it runs in the
# foreground. Without one (DISPLAY unset) it runs in a Wine desktop on a
# private Xvfb screen: 3 s after Wine's desktop appears the screen is saved
# as a PNG, then the pointer rests on the floor plan's walls layer and the
# screen with its tooltip is saved as a second PNG (-tooltip.png); both
# paths are printed, and the window is closed with Alt+F4, so the placement
# file is written as on a normal close.
# Usage: scripts/run-windows.sh [SCREENSHOT.png]   (or scripts/run.sh --windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=wait-or-stop.sh
source "$root/scripts/wait-or-stop.sh"
"$root/scripts/install-deps.sh" windows run-windows
cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target t318
build=$root/build/windows
exe=$build/src/t318/t318.exe
cp "$root/examples/sample/JWC_TEMP.TXT" "$(dirname "$exe")/"

# The tests' Wine prefix and locale (cmake/WineTests.cmake): code page 932.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
mkdir -p "$WINEPREFIX"
within 180 "making the Wine prefix" wineboot -i </dev/null >/dev/null 2>&1
# Debian keeps Wine's own fonts (Tahoma, and Marlett for the caption
# buttons) apart from the prefix; the prefix's font folder gets links.
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf; do
  [ -e "$fonts/$(basename "$font")" ] || ln -s "$font" "$fonts/"
done
wine regedit /S "$root/scripts/wine-fonts.reg"

if [ -n "${DISPLAY:-}" ]; then
  cd "$(dirname "$exe")"
  exec wine "$exe"
fi

shot=${1:-$build/t318-windows-screen.png}
work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"

(cd "$(dirname "$exe")" && exec wine explorer /desktop=t318,1024x768 "$exe") &
viewer=$!
# The first start in a new prefix takes Wine much longer: wait until its
# desktop has been drawn (the screen is no longer all black), up to 60 s,
# then give the window in it time to appear.
for _ in $(seq 120); do
  sleep 0.5
  within 30 "the screenshot" import -window root "$shot"
  [ "$(convert "$shot" -format '%[fx:maxima]' info:)" != 0 ] && break
done
sleep 3
within 30 "the screenshot" import -window root "$shot"

# The pointer on node "(4) 壁" of group 0, found from where the window
# opened (the placement file's left and top, or the defaults) and the
# tree's rows; the tooltip is up once the screen changes.
tip_shot=${shot%.png}-tooltip.png
placement=$(dirname "$exe")/t318.dat
left=50 top=50
if [ -f "$placement" ]; then
  { read -r left && read -r top; } < <(LC_ALL=C tr -d '\r\357\273\277' <"$placement") ||
    true
fi
[[ $left =~ ^-?[0-9]+$ && $top =~ ^-?[0-9]+$ ]] || { left=50 top=50; }
xdotool mousemove $((left + 90)) $((top + 126))
for _ in $(seq 50); do
  sleep 0.2
  within 30 "the tooltip's screenshot" import -window root "$tip_shot"
  changed=$(compare -metric AE "$shot" "$tip_shot" null: 2>&1 || true)
  [ "${changed%% *}" != 0 ] && break
done
# Drawn in full before it is saved.
sleep 0.5
within 30 "the tooltip's screenshot" import -window root "$tip_shot"
# With no window manager the keyboard follows the pointer, which rests on
# the Wine desktop; it passes the keys on to the window active in it.
# A new prefix may still be busy starting: ask again if the first does not
# reach the window.
for _ in 1 2 3; do
  xdotool key alt+F4
  for _ in $(seq 30); do
    kill -0 "$viewer" 2>/dev/null || break 2
    sleep 0.1
  done
done
wait_or_stop "$viewer" t318.exe
echo "$shot"
echo "$tip_shot"
