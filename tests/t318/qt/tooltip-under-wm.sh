#!/usr/bin/env bash
# t318's tree tooltips under a real window manager (openbox on Xvfb), on the
# bundled sample: resting the pointer on a layer's node opens that layer's
# tooltip, and it goes when the pointer leaves the tree.
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xwininfo is missing.
# Usage: tooltip-under-wm.sh PATH/TO/t318
set -euo pipefail
exe=${1:?usage: tooltip-under-wm.sh PATH/TO/t318}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
title="t318 - レイヤ状態を見る"

. "$root/tests/support/x-session.sh"
. "$root/scripts/node-tip.sh"
require_tools Xvfb openbox xdotool xwininfo xprop

work=$(mktemp -d)
viewer=""
cleanup() {
  if [ -n "$viewer" ]; then end_process "$viewer" t318; fi
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT

# The program reads the temp file beside itself.
cp "$exe" "$work/t318"
cp "$root/examples/sample/JWC_TEMP.TXT" "$work/"
start_x_session "$work"

# Under AddressSanitizer, libxkbcommon-x11 (loaded by Qt's X11 platform
# only) copies counted, unterminated names with strndup, which the strict
# string check takes for an overflow; every other check stays on.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

fail() {
  echo "FAIL $*" >&2
  cat "$work/t318.log" >&2 2>/dev/null || true
  exit 1
}

"$work/t318" 2>"$work/t318.log" &
viewer=$!
wid=$(node_tip_wait "^$title\$" 200) || fail "no window appeared"
within 10 "activating the window" \
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true

# Row 5: layer 4 of group 0, the floor plan's walls.
tip=$(node_tip "$wid" 5) || fail "no tooltip on the wall layer's node"
name=$(xdotool getwindowname "$tip")
[[ $name == "(4) 壁"* ]] || fail "the tooltip is that of \"$name\""
echo "ok the wall layer's tooltip opened"

# It stands on the screen, below the pointer.
eval "$(xdotool getmouselocation --shell)"
info=$(xwininfo -id "$tip")
top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
height=$(sed -n 's/.*Height: *//p' <<<"$info")
((top > Y && top + height <= 1024)) ||
  fail "the tooltip stands at y $top (height $height), the pointer at y $Y"
echo "ok the tooltip stands below the pointer"

# Off the tree, onto the desktop: the tooltip goes.
xdotool mousemove 1200 1000
node_tip_gone "$tip" 30 || fail "the tooltip stayed after the pointer left"
echo "ok the tooltip went when the pointer left"

kill -0 "$viewer" 2>/dev/null || fail "t318 ended by itself"
within 10 "activating the window" \
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
for _ in $(seq 100); do
  kill -0 "$viewer" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$viewer" 2>/dev/null && fail "t318 did not close on Enter"
wait "$viewer" || fail "t318 failed"
viewer=""
echo "tooltips under a window manager: all checks passed"
