# A private X screen with a window manager for the window tests, sourced by
# their scripts (bash, set -euo pipefail).
#   require_tools TOOL...  exits 77 (skipped), naming what is missing
#   start_x_session WORK   starts Xvfb on a free display and openbox on it,
#                          exports DISPLAY and XDG_RUNTIME_DIR, and stops
#                          both when the script ends (WORK must exist)

require_tools() {
  local missing=() tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if ((${#missing[@]})); then
    echo "SKIPPED: needs ${missing[*]} (scripts/install-deps.sh installs them)"
    exit 77
  fi
}

x_session_pids=()
stop_x_session() {
  local pid
  for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}

start_x_session() {
  local work=$1 _
  # The server picks a free display itself and names it once it is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  x_session_pids+=($!)
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "${x_session_pids[0]}" 2>/dev/null || break
    sleep 0.1
  done
  if ! [ -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -1 "$work/display")"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  x_session_pids+=($!)
  for _ in $(seq 300); do
    wm_up && break
    kill -0 "${x_session_pids[1]}" 2>/dev/null || break
    sleep 0.1
  done
  if ! wm_up; then
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
}

# The window manager is up once it announces itself on the root window.
wm_up() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
