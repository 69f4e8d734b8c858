# A private X screen with a window manager for the window tests, sourced by
# their scripts (bash, set -euo pipefail); it brings them within (see
# scripts/time-limit.sh) for every wait on a window.
#   require_tools TOOL...  exits 77 (skipped), naming what is missing
#   start_x_session WORK   starts Xvfb on a free display and openbox on it,
#                          exports DISPLAY and XDG_RUNTIME_DIR, and stops
#                          both when the script ends (WORK must exist)

# shellcheck source=../../scripts/time-limit.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/time-limit.sh"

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
  local work=$1 attempt
  # A busy machine sometimes loses a fresh server or window manager at its
  # start; a session that did not come up is started again, a few times.
  for attempt in 1 2 3; do
    if try_x_session "$work" "$attempt"; then return 0; fi
    stop_x_session
    x_session_pids=()
  done
  echo "the X session did not start:" >&2
  cat "$work"/xvfb.*.log "$work"/openbox.*.log >&2 2>/dev/null || true
  exit 1
}

try_x_session() {
  local work=$1 attempt=$2 _
  rm -f "$work/display"
  # The server picks a free display itself and names it once it is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.$attempt.log" &
  x_session_pids+=($!)
  for _ in $(seq 300); do
    grep -q . "$work/display" 2>/dev/null && break
    kill -0 "${x_session_pids[0]}" 2>/dev/null || return 1
    sleep 0.1
  done
  grep -q . "$work/display" 2>/dev/null || return 1
  export DISPLAY=":$(head -1 "$work/display")"
  # Clients are let in only once the server answers one.
  for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  xprop -root >/dev/null 2>&1 || return 1
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  openbox --sm-disable >"$work/openbox.$attempt.log" 2>&1 &
  x_session_pids+=($!)
  for _ in $(seq 300); do
    wm_up && return 0
    kill -0 "${x_session_pids[1]}" 2>/dev/null || return 1
    sleep 0.1
  done
  wm_up
}

# The window manager is up once it announces itself on the root window.
wm_up() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
