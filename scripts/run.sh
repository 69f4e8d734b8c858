#!/usr/bin/env bash
# Installs what is missing, builds, and starts t318 on the bundled sample temp
# file (without a screen: on a virtual display, saving a screenshot).
# Usage: scripts/run.sh             the Linux program (Qt)
#        scripts/run.sh --windows   t318.exe under Wine (scripts/run-windows.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --windows ]; then
  shift
  exec "$root/scripts/run-windows.sh" "$@"
fi
"$root/scripts/install-deps.sh" run
cd "$root"
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)"
exec "$root/scripts/run-viewer.sh" "$root/build/run"
