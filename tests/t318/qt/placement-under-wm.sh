#!/usr/bin/env bash
# t318 under a real window manager (openbox on Xvfb): a window opened and
# closed with Enter, untouched, writes back exactly the placement it read.
# Ten runs in a row, starting without a placement file and starting from a
# given one; some close as soon as the window is mapped, some once it
# stands. Then, from a table of start placements (on the screen, off it,
# negative, larger than the screen), a window moved and resized by the user
# writes where it was when it closed, as the X server and the window manager
# have it.
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
# Usage: placement-under-wm.sh PATH/TO/t318 [RUNS]
set -euo pipefail
exe=${1:?usage: placement-under-wm.sh PATH/TO/t318 [RUNS]}
runs=${2:-10}
title="t318 - レイヤ状態を見る"

. "$(dirname "$0")/../../support/x-session.sh"
require_tools Xvfb openbox xdotool xprop xwininfo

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
misplaced=0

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
  end_process "$viewer" t318
  return 1
}

# Presses Enter in the window and waits for the program to end; with
# "at-once", the window is given the focus and the key as soon as it is
# mapped, without waiting for the window manager to activate it.
close_viewer() {
  local _
  if [[ ${1:-} == at-once ]]; then
    xdotool windowfocus "$wid" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Return
  else
    within 10 "activating the window" \
      xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Return
  fi
  for _ in $(seq 100); do
    kill -0 "$viewer" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$viewer" 2>/dev/null; then
    echo "t318 did not close on Enter" >&2
    end_process "$viewer" t318
    return 1
  fi
  wait "$viewer"
}

# Waits until the command succeeds, asking every 20 ms; fails after
# `seconds`.
wait_for() {
  local seconds=$1 _
  shift
  for _ in $(seq $((seconds * 50))); do
    "$@" && return 0
    sleep 0.02
  done
  return 1
}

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

# The window manager has framed the window.
framed() { xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
# The frame stands where the file `$1` says.
frame_is() { framed && cmp -s <(frame_bytes) "$1"; }
# The frame differs from the one in the file `$1`.
frame_left() { ! cmp -s <(frame_bytes) "$1"; }

# One open/close: "at-once" closes as soon as the window is mapped; "placed"
# once the frame stands where the file `$2` says.
# A window that never stands where the file says is reported and counted;
# the run goes on to check what it writes.
run_once() {
  start_viewer || return 1
  if [[ $1 == placed ]] && ! wait_for 10 frame_is "$2"; then
    echo "WARNING: the window never stood at $(show "$2")" >&2
    echo "  it stands at:                     $(frame_bytes | show /dev/stdin)" >&2
    misplaced=$((misplaced + 1))
  fi
  close_viewer "$1"
}

show() { od -An -c "$1" | tr -s ' ' | tr -d '\n'; echo; }

# series NAME EXPECTED-FILE: every run must leave the placement file equal to
# EXPECTED-FILE, the placement the first run read.
series() {
  local name=$1 expected=$2 i linger
  for ((i = 1; i <= runs; i++)); do
    # Alternate an immediate close with one after the window has settled.
    linger=at-once
    ((i % 2 == 0)) && linger=placed
    if ! run_once "$linger" "$expected"; then
      echo "FAIL $name run $i: the window did not open and close" >&2
      failures=$((failures + 1))
      return
    fi
    if ! cmp -s "$dat" "$expected"; then
      echo "FAIL $name run $i (closed $linger): placement changed" >&2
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

# moved NAME LEFT TOP WIDTH HEIGHT: from that start placement, a handful of
# runs in which the user moves and resizes the window once it is framed
# and then closes it; the file must hold the frame the window had then.
moved() {
  local name=$1 i before
  shift
  before="$work/before"
  for ((i = 1; i <= 3; i++)); do
    printf '\xEF\xBB\xBF%d\r\n%d\r\n%d\r\n%d\r\n' "$@" >"$dat"
    if ! start_viewer || ! wait_for 10 framed; then
      echo "FAIL $name run $i: the window did not open" >&2
      failures=$((failures + 1))
      return
    fi
    frame_bytes >"$before"
    within 10 "moving the window" xdotool windowmove --sync "$wid" \
      $((100 + 40 * i)) $((80 + 30 * i)) >/dev/null
    within 10 "resizing the window" xdotool windowsize --sync "$wid" \
      $((450 + 20 * i)) $((350 + 10 * i)) >/dev/null
    if ! wait_for 5 frame_left "$before"; then
      echo "FAIL $name run $i: the window did not move" >&2
      failures=$((failures + 1))
      close_viewer || true
      return
    fi
    frame_bytes >"$work/moved"
    if ! close_viewer; then
      echo "FAIL $name run $i: the window did not close" >&2
      failures=$((failures + 1))
      return
    fi
    if ! cmp -s "$dat" "$work/moved"; then
      echo "FAIL $name run $i: not where the window was when it closed" >&2
      echo "  expected: $(show "$work/moved")" >&2
      echo "  written:  $(show "$dat")" >&2
      failures=$((failures + 1))
      return
    fi
  done
  echo "ok $name: moved and resized by the user, where it was left is written"
}

moved "on the screen" 200 150 500 400
moved "off the screen" 5000 3000 500 400
moved "negative" -300 -200 400 300
moved "larger than the screen" 0 0 3000 2500

((misplaced)) && echo "WARNING: $misplaced windows never stood where their file says"
if ((failures)); then
  echo "placement under a window manager: $failures series failed"
  exit 1
fi
echo "placement under a window manager: all series passed"
