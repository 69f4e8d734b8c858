# Sourced by the run scripts (bash).
#   wait_or_stop PID NAME  waits up to 5 s for the program PID to end after
#                          it was asked to close, stops it if it did not
#                          (end_process of time-limit.sh), and reaps it
#                          either way
# shellcheck source=time-limit.sh
. "$(dirname "${BASH_SOURCE[0]}")/time-limit.sh"

wait_or_stop() {
  local pid=$1 name=$2 _
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$name did not close; stopping it" >&2
    end_process "$pid" "$name"
  fi
  wait "$pid" 2>/dev/null || true
}
