# Sourced by the run scripts (bash).
#   wait_or_stop PID NAME  waits up to 5 s for the program PID to end after
#                          it was asked to close, stops it if it did not,
#                          and reaps it either way
wait_or_stop() {
  local pid=$1 name=$2 _
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$name did not close; stopping it" >&2
    kill -TERM "$pid"
  fi
  wait "$pid" || true
}
