#!/usr/bin/env bash
# Starts the built t318 beside a copy of the sample temp file.
# With a display it runs in the foreground. Without one (DISPLAY unset) it
# runs on a private Xvfb screen: after about 2 s the screen is saved as a PNG,
# then the pointer rests on the floor plan's wall layer and the screen is
# saved again with that layer's tooltip open (SCREENSHOT-tooltip.png); both
# paths are printed, and the window is closed as by its close box, so the
# placement file is written as on a normal close.
# Usage: scripts/run-viewer.sh BUILD_DIR [SCREENSHOT.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=wait-or-stop.sh
source "$root/scripts/wait-or-stop.sh"
# shellcheck source=node-tip.sh
source "$root/scripts/node-tip.sh"
build=$(cd "${1:?usage: run-viewer.sh BUILD_DIR [SCREENSHOT.png]}" && pwd)
exe="$build/src/t318/t318"
grab="$build/tools/grab_screen/grab_screen"
title="t318 - レイヤ状態を見る"

for target in "$exe" "$grab"; do
  [ -x "$target" ] || cmake --build "$build" --target "$(basename "$target")"
done
cp "$root/examples/sample/JWC_TEMP.TXT" "$(dirname "$exe")/"

if [ -n "${DISPLAY:-}" ]; then
  exec "$exe"
fi

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v xwininfo >/dev/null || missing+=(x11-utils)
# Layer names are Japanese; without a CJK font they show as boxes.
fc-list :lang=ja 2>/dev/null | grep -q . || missing+=(fonts-noto-cjk)
if ((${#missing[@]})); then
  apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null
fi

shot=${2:-$build/t318-screen.png}
tipshot=${shot%.png}-tooltip.png
n=99
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -S "/tmp/.X11-unix/X$n" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$n"

"$exe" &
viewer=$!
sleep 2
within 30 "the screenshot" "$grab" "$shot"
shots=("$shot")
# Row 5 is layer 4 of group 0, the walls.
wid=$(xdotool search --onlyvisible --name "^$title\$" | head -1) || true
# The last grab also closes the window.
last=$shot
if [ -n "$wid" ] && node_tip "$wid" 5 >/dev/null; then
  last=$tipshot
  shots+=("$tipshot")
else
  echo "no tooltip came up on the wall layer's node" >&2
fi
within 30 "the last screenshot" "$grab" "$last" "$title" || echo "the window could not be closed cleanly" >&2
wait_or_stop "$viewer" t318
printf '%s\n' "${shots[@]}"
