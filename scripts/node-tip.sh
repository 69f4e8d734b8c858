# shellcheck shell=bash
# Sourced by the run script and the window tests (bash; needs xdotool and
# xwininfo, and within from time-limit.sh).
#   node_tip WID ROW  rests the pointer on row ROW of t318's tree in window
#                     WID (rows of the fully expanded tree scrolled to the
#                     top, group 0 and its layers: row 0 is "[0] ...", row
#                     l + 1 is layer l), waits for that node's tooltip and
#                     prints the tooltip's window; fails when none came.
# The tooltip's window is named after its node's text, which tells on which
# row the pointer rests: from there the pointer moves row by row.
node_tip() {
  local wid=$1 row=$2 geometry x y _ tip="" name at
  geometry=$(xdotool getwindowgeometry --shell "$wid")
  # Qt asks for tooltips in the active window only.
  within 10 "giving the window the focus" \
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
  x=$(($(sed -n 's/^X=//p' <<<"$geometry") + \
    $(sed -n 's/^WIDTH=//p' <<<"$geometry") / 3))
  y=$(($(sed -n 's/^Y=//p' <<<"$geometry") + 12))
  for _ in $(seq 12); do
    xdotool mousemove "$x" "$y"
    # The tip of the node left goes first (unless the pointer is still on
    # that node).
    [ -z "$tip" ] || node_tip_gone "$tip" 10 || true
    tip=$(node_tip_wait '^[[(][0-9A-F][])] ' 30) || {
      # Not on a node yet: a little further down.
      y=$((y + 10))
      continue
    }
    name=$(xdotool getwindowname "$tip")
    case "$name" in
      "[0] "*) at=0 ;;
      "("?") "*) at=$((16#${name:1:1} + 1)) ;;
      *) return 1 ;;
    esac
    if ((at == row)); then
      echo "$tip"
      return 0
    fi
    # Rows are about 20 pixels high.
    y=$((y + (row - at) * 19))
  done
  return 1
}

# node_tip_gone WINDOW TENTHS: waits up to TENTHS tenths of a second for
# WINDOW to be unmapped; fails if it stays.
node_tip_gone() {
  local _
  for _ in $(seq "$2"); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  return 1
}

# node_tip_wait PATTERN TENTHS: prints the first visible window whose name
# matches PATTERN, waiting for it up to TENTHS tenths of a second.
node_tip_wait() {
  local _ w
  for _ in $(seq "$2"); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    if [ -n "$w" ]; then
      echo "$w"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
