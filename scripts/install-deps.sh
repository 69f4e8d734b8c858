#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh [build|test|run|all]...
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev)
# The window is also tested under a real window manager on a virtual screen.
test=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb x11-utils openbox xdotool)
run=(xvfb xauth x11-utils fonts-noto-cjk)

wanted=()
for set in "${@:-all}"; do
  case "$set" in
    build) wanted+=("${build[@]}") ;;
    test) wanted+=("${build[@]}" "${test[@]}") ;;
    run) wanted+=("${build[@]}" "${run[@]}") ;;
    all) wanted+=("${build[@]}" "${test[@]}" "${run[@]}") ;;
    *) echo "unknown package set: $set" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$pkg")
done
# Drop duplicates.
if ((${#missing[@]})); then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
fi
