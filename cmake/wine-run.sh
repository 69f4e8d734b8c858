#!/usr/bin/env bash
# Runs a Windows test program under Wine (in the environment ctest gives
# it) with the carriage returns of its standard output dropped, so that
# its list of tests and its report read as a Linux program's do.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS]
set -o pipefail
wine "$@" | tr -d '\r'
