#!/usr/bin/env bash
# Runs the X11 Escape test program on a private X display (Xvfb with
# openbox), where xdotool presses and releases the key.
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
# Usage: x11-escape.sh PATH/TO/x11_escape_test [GTEST ARGUMENTS]
set -euo pipefail
exe=${1:?usage: x11-escape.sh PATH/TO/x11_escape_test [GTEST ARGUMENTS]}
shift

. "$(dirname "$0")/../support/x-session.sh"
require_tools Xvfb openbox xdotool xprop

work=$(mktemp -d)
cleanup() {
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work"
T318_XDOTOOL=$(command -v xdotool) "$exe" "$@"
