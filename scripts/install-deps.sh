#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh [build|test|run|windows|run-windows|all]...
#   windows: the MinGW-w64 cross compiler, Wine to run its programs,
#   GoogleTest's sources and the ja_JP.UTF-8 locale for the tests, a
#   virtual screen with a window manager for t318.exe's window, and unzip
#   for the .zip of t318.exe.
#   run-windows: fonts for Japanese text under Wine, a screenshot tool.
set -euo pipefail

# dpkg-deb (dpkg, always there on Debian) unpacks the library's .deb in the tests.
build=(cmake ninja-build g++ pkg-config qt6-base-dev)
# The window is also tested under a real window manager on a virtual screen.
# doxygen makes the library's reference, checked without a warning; the SVG
# of jww2svg is parsed with xmllint and rendered with rsvg-convert (its PNG
# read with zlib).
# The Python package: its wheel built offline (python3-build, setuptools,
# wheel), installed into a fresh virtual environment (python3-venv) and
# tested with pytest.
test=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb x11-utils openbox xdotool doxygen libxml2-utils librsvg2-bin zlib1g-dev
  python3-venv python3-build python3-setuptools python3-wheel python3-pytest)
run=(xvfb xauth x11-utils xdotool fonts-noto-cjk)
# unzip lists the .zip of t318.exe that CPack makes.
windows=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest
  locales xvfb x11-utils openbox unzip)
run_windows=(xvfb xdotool imagemagick fonts-wine fonts-noto-cjk)

wanted=()
for set in "${@:-all}"; do
  case "$set" in
    build) wanted+=("${build[@]}") ;;
    test) wanted+=("${build[@]}" "${test[@]}") ;;
    run) wanted+=("${build[@]}" "${run[@]}") ;;
    windows) wanted+=("${windows[@]}") ;;
    run-windows) wanted+=("${run_windows[@]}") ;;
    all) wanted+=("${build[@]}" "${test[@]}" "${run[@]}" "${windows[@]}"
      "${run_windows[@]}") ;;
    *) echo "unknown package set: $set" >&2; exit 2 ;;
  esac
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$pkg")
done
# Drop duplicates.
if ((${#missing[@]})); then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine maps Japanese file names, and takes code page 932 as its ANSI code
# page, only in a Japanese UTF-8 locale that exists on the machine.
if [[ " ${wanted[*]} " == *" locales "* ]] &&
  ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
  echo "Generating the ja_JP.UTF-8 locale"
  "${sudo_cmd[@]}" sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'ja_JP.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
