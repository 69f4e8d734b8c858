#!/usr/bin/env bash
# Runs the window's scale tests under Wine on a private X screen, in a Wine
# prefix of this scale's own whose dots per inch (LogPixels) are DPI: every
# other Wine test keeps its prefix at 96. The prefix is made once and kept
# in the build folder. The test program runs from a folder of its own, as
# the window reads and writes its files beside it.
# Exits 77 (skipped) when Xvfb or openbox is missing. The rest of the Wine
# environment (locale, quiet) comes from the caller.
# Usage: window-dpi-under-x.sh WINE DPI PREFIX window_dpi_test.exe t318.exe
set -euo pipefail
usage="usage: window-dpi-under-x.sh WINE DPI PREFIX window_dpi_test.exe t318.exe"
wine=${1:?$usage}
dpi=${2:?$usage}
prefix=${3:?$usage}
test_exe=${4:?$usage}
viewer=${5:?$usage}

. "$(dirname "$0")/../../support/x-session.sh"
require_tools Xvfb openbox xprop

work=$(mktemp -d)
export WINEPREFIX=$prefix
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT
start_x_session "$work"

mkdir -p "$WINEPREFIX"
within 180 "making the Wine prefix at $dpi dpi" \
  "$wine" wineboot -i </dev/null >/dev/null 2>&1
# Wine's own fonts (Tahoma among them) where its programs look for them.
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf; do
  [ -e "$fonts/$(basename "$font")" ] || ln -s "$font" "$fonts/"
done
hex=$(printf '0x%x' "$dpi")
for key in 'HKCU\Control Panel\Desktop' \
  'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  within 60 "setting LogPixels" "$wine" reg add "$key" /v LogPixels \
    /t REG_DWORD /d "$hex" /f </dev/null >/dev/null 2>&1
done

mkdir "$work/run"
cp "$test_exe" "$work/run/"
report="$work/report.xml"
within 400 "the scale tests at $dpi dpi" \
  "$wine" explorer "/desktop=t318-dpi-$$,1600x1200" \
  "$work/run/$(basename "$test_exe")" "$dpi" "$viewer" \
  "--gtest_output=xml:Z:$report" 2>&1 | grep -v '^$' || true
summary=$(grep -o '<testsuites [^>]*>' "$report" 2>/dev/null || true)
grep -o 'figures[^<]*' "$report" 2>/dev/null || true
if [[ -z $summary || $summary != *' failures="0"'* ||
  $summary != *' errors="0"'* || $summary == *' tests="0"'* ]]; then
  echo "FAILED at $dpi dpi: ${summary:-no report}"
  grep -o 'message="[^"]*"' "$report" 2>/dev/null | head -40 || true
  exit 1
fi
echo "passed at $dpi dpi: $summary"
