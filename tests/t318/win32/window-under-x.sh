#!/usr/bin/env bash
# Runs the Windows window's test program under Wine on a private X screen,
# twice: every test in a Wine desktop of its own (one X window in which Wine
# is the window manager, as Windows is), then the untouched open/close runs
# again and the window moved and resized, with t318.exe's window managed by
# openbox, a real X window manager.
# Exits 77 (skipped) when Xvfb or openbox is missing. The Wine environment
# (WINEPREFIX, locale) comes from the caller.
# Usage: window-under-x.sh WINE window_test.exe t318.exe
set -euo pipefail
usage="usage: window-under-x.sh WINE window_test.exe t318.exe"
wine=${1:?$usage}
test_exe=${2:?$usage}
viewer=${3:?$usage}

. "$(dirname "$0")/../../support/x-session.sh"
require_tools Xvfb openbox xprop

work=$(mktemp -d)
cleanup() {
  if [[ -n ${own_prefix:-} ]]; then
    WINEPREFIX=$own_prefix wineserver -k >/dev/null 2>&1 || true
  fi
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT
start_x_session "$work"

echo "== in a Wine desktop"
# Wine's desktop program ends with the program it started but does not
# pass on its exit code: the result comes from the report file. Z: is
# Wine's name for the Linux root.
report="$work/report.xml"
within 400 "the window tests in a Wine desktop" \
  "$wine" explorer "/desktop=t318-test-$$,1280x1024" "$test_exe" "$viewer" \
  "--gtest_output=xml:Z:$report"
summary=$(grep -o '<testsuites [^>]*>' "$report" 2>/dev/null || true)
if [[ -z $summary || $summary != *' failures="0"'* ||
  $summary != *' errors="0"'* || $summary == *' tests="0"'* ]]; then
  echo "FAILED in the Wine desktop: ${summary:-no report}"
  exit 1
fi

echo "== managed by openbox"
# Every Wine program draws through the display driver of its desktop, and
# the shared prefix's desktop may have been started where there was no
# screen (wineboot in a headless test run): this run gets a prefix of its
# own, started on this screen.
own_prefix="$work/prefix"
export WINEPREFIX=$own_prefix
within 120 "making the Wine prefix" \
  "$wine" wineboot -i </dev/null >/dev/null 2>&1
within 150 "the window tests under openbox" "$wine" "$test_exe" "$viewer" \
  --gtest_filter='Window.TenUntouchedRuns*:Window.MovedAndResized*'
