# shellcheck shell=bash
# Sourced by the run scripts and the window tests (bash): time limits for
# what they wait on.
#   within SECONDS WHAT COMMAND...  runs COMMAND for SECONDS at most; one
#                                   still running then is stopped, and the
#                                   script fails at once, saying that WHAT
#                                   did not finish in time. Otherwise gives
#                                   COMMAND's exit status.
within() {
  local seconds=$1 what=$2 rc=0
  shift 2
  timeout --kill-after=5 "$seconds" "$@" || rc=$?
  if ((rc == 124 || rc == 137)); then
    echo "FAIL: $what did not finish within $seconds s" >&2
    exit 1
  fi
  return "$rc"
}

#   end_process PID NAME  stops the program PID and reaps it: TERM, and
#                         KILL, saying so, when it is still there 5 s later
end_process() {
  local pid=$1 name=$2 _
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$name did not end within 5 s of being stopped; killing it" >&2
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}
