#!/usr/bin/env bash
# Runs a command under a limit on the size of the files it writes, with the
# signal for going past it ignored, so that a write past the limit fails
# half way as on a full disk; the limit is named to the command in
# T318_FILE_SIZE_LIMIT. A Wine server is started first, without the limit,
# where none runs yet, as it writes the prefix's registry.
# Usage: file-size-limit.sh BYTES COMMAND [ARGUMENTS]
set -euo pipefail
bytes=${1:?usage: file-size-limit.sh BYTES COMMAND [ARGUMENTS]}
shift
if [ -n "${WINEPREFIX:-}" ] && command -v wineserver >/dev/null; then
  wineserver -p 10 </dev/null >/dev/null 2>&1 || true
fi
trap '' XFSZ
ulimit -S -f $((bytes / 1024))
export T318_FILE_SIZE_LIMIT=$bytes
exec "$@"
