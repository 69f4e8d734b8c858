#!/usr/bin/env bash
# Builds the Windows preset with MinGW-w64 and runs its tests under Wine
# (installs what is missing first). Part of scripts/test.sh.
# Usage: scripts/test-windows.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=time-limit.sh
source "$root/scripts/time-limit.sh"
cd "$root"
"$root/scripts/install-deps.sh" windows
jobs=$(nproc)

start=$SECONDS
echo "== windows build"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
build_seconds=$((SECONDS - start))

# The same environment as the tests' own (cmake/WineTests.cmake), so that
# the Wine server started here is the one the tests use.
export WINEPREFIX=$root/build/windows/wine-prefix WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
start=$SECONDS
echo "== windows tests (Wine)"
# One Wine server for the whole run instead of one per test program; it
# and Wine's own services get no terminal or pipe of ours. The server needs
# the prefix's folder; wineboot fills it.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
within 180 "making the Wine prefix" wineboot -i </dev/null >/dev/null 2>&1
# Every test is an entry of its own; the report names those that were
# skipped (scripts/skipped-tests.sh).
ctest --preset windows -j "$jobs" \
  --output-junit "$root/build/windows/ctest-report.xml"
test_seconds=$((SECONDS - start))

# The .zip for users: t318.exe, jww2svg.exe and jwwhost.exe with their
# text, the C interface (c/) and the Python package with its DLL (python/),
# nothing else.
start=$SECONDS
echo "== windows package"
rm -f build/windows/t318-*.zip
cpack --preset windows >/dev/null
zip=$(ls build/windows/t318-*.zip)
listing=$(unzip -Z1 "$zip")
top=$(basename "$zip" .zip)
expected=("$top/README.txt" "$top/jww2svg.exe" "$top/jwwhost.exe" "$top/t318.exe"
  "$top/c/JwwGaibuC.dll" "$top/c/JwwGaibuC.h" "$top/c/libJwwGaibuC.dll.a"
  "$top/python/jwwgaibu/JwwGaibuC.dll" "$top/python/jwwgaibu/py.typed")
for source in python/jwwgaibu/*.py; do
  expected+=("$top/$source")
done
if [ "$(grep -v '/$' <<<"$listing" | sort)" != \
  "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
  echo "unexpected contents of $zip:" >&2
  echo "$listing" >&2
  exit 1
fi
# README.txt: UTF-8 with a byte-order mark and CR LF line ends, as Notepad
# reads Japanese text on every Windows.
readme=$(unzip -p "$zip" "$top/README.txt" | od -An -tx1 -N3 | tr -d ' ')
if [ "$readme" != efbbbf ] ||
  unzip -p "$zip" "$top/README.txt" | grep -q $'[^\r]$\|^$'; then
  echo "$zip: README.txt is not UTF-8 with a BOM and CR LF line ends" >&2
  exit 1
fi
echo "$zip"
echo "== windows: build ${build_seconds}s, tests ${test_seconds}s," \
  "package $((SECONDS - start))s"
