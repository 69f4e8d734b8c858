#!/usr/bin/env bash
# t318 under a real window manager (openbox on Xvfb): a window opened and
# closed with Enter, untouched, writes back exactly the placement it read.
# Ten runs in a row, starting without a placement file and starting from a
# given one; some close as soon as the window is mapped, some a moment later.
# Then a window moved and resized by the user writes where it was left.
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
# Usage: placement-under-wm.sh PATH/TO/t318 [RUNS]
set -euo pipefail
exe=${1:?usage: placement-under-wm.sh PATH/TO/t318 [RUNS]}
runs=${2:-10}
title="t318 - レイヤ状態を見る"

. "$(dirname "$0")/../../support/x-session.sh"
require_tools Xvfb openbox xdotool xprop

work=$(mktemp -d)
cleanup() {
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT

# The program writes its placement beside itself, so it runs from a copy.
cp "$exe" "$work/t318"
dat="$work/t318.dat"

start_x_session "$work"

# Under AddressSanitizer, libxkbcommon-x11 (loaded by Qt's X11 platform
# only) copies counted, unterminated names with strndup, which the strict
# string check takes for an overflow; every other check stays on.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

failures=0

# Starts t318 and sets `viewer` (its process) and `wid` (its window).
start_viewer() {
  "$work/t318" &
  viewer=$!
  wid=""
  local _
  # A search fails outright when a window it looks at goes away meanwhile
  # (the previous run's), so it is simply asked again.
  for _ in $(seq 200); do
    wid=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) || true
    [ -n "$wid" ] && return 0
    sleep 0.05
  done
  echo "no window appeared" >&2
  kill "$viewer" 2>/dev/null || true
  wait "$viewer" 2>/dev/null || true
  return 1
}

# Presses Enter in the window and waits for the program to end.
close_viewer() {
  local _
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers Return
  for _ in $(seq 100); do
    kill -0 "$viewer" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$viewer" 2>/dev/null; then
    echo "t318 did not close on Enter" >&2
    kill "$viewer" 2>/dev/null || true
    wait "$viewer" 2>/dev/null || true
    return 1
  fi
  wait "$viewer"
}

# One open/close, closing `linger` seconds after the window is mapped.
run_once() {
  start_viewer || return 1
  sleep "$1"
  close_viewer
}

show() { od -An -c "$1" | tr -s ' ' | tr -d '\n'; echo; }

# series NAME EXPECTED-FILE: every run must leave the placement file equal to
# EXPECTED-FILE, the placement the first run read.
series() {
  local name=$1 expected=$2 i linger
  for ((i = 1; i <= runs; i++)); do
    # Alternate an immediate close with one after the window has settled.
    linger=0
    ((i % 2 == 0)) && linger=1
    if ! run_once "$linger"; then
      echo "FAIL $name run $i: the window did not open and close" >&2
      failures=$((failures + 1))
      return
    fi
    if ! cmp -s "$dat" "$expected"; then
      echo "FAIL $name run $i (closed after ${linger}s): placement changed" >&2
      echo "  expected: $(show "$expected")" >&2
      echo "  written:  $(show "$dat")" >&2
      failures=$((failures + 1))
      return
    fi
  done
  echo "ok $name: $runs runs, placement unchanged"
}

printf '\xEF\xBB\xBF50\r\n50\r\n320\r\n240\r\n' >"$work/defaults"
printf '\xEF\xBB\xBF200\r\n150\r\n500\r\n400\r\n' >"$work/given"

rm -f "$dat"
series "no file at start" "$work/defaults"
cp "$work/given" "$dat"
series "given file" "$work/given"

# The outer frame of the window as the X server and the window manager
# have it, as the placement file writes it.
frame_bytes() {
  local geometry extents x y w h l r t b
  geometry=$(xwininfo -id "$wid")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
  w=$(sed -n 's/.*Width: *//p' <<<"$geometry")
  h=$(sed -n 's/.*Height: *//p' <<<"$geometry")
  extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
  read -r l r t b <<<"$extents"
  printf '\xEF\xBB\xBF%d\r\n%d\r\n%d\r\n%d\r\n' \
    $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Once the window stands, what the user does with it is what is kept.
if start_viewer; then
  sleep 1
  xdotool windowmove --sync "$wid" 300 220 >/dev/null
  xdotool windowsize --sync "$wid" 600 450 >/dev/null
  sleep 0.5
  frame_bytes >"$work/moved"
  if ! close_viewer; then
    echo "FAIL moved by the user: the window did not close" >&2
    failures=$((failures + 1))
  elif cmp -s "$dat" "$work/given" || ! cmp -s "$dat" "$work/moved"; then
    echo "FAIL moved by the user: the new place was not written" >&2
    echo "  expected: $(show "$work/moved")" >&2
    echo "  written:  $(show "$dat")" >&2
    failures=$((failures + 1))
  else
    echo "ok moved by the user: the new place was written"
  fi
else
  echo "FAIL moved by the user: the window did not open" >&2
  failures=$((failures + 1))
fi

if ((failures)); then
  echo "placement under a window manager: $failures series failed"
  exit 1
fi
echo "placement under a window manager: all series passed"
