#!/usr/bin/env bash
# Names every test that ctest did not run, and why, from the JUnit reports
# that ctest --output-junit wrote: the reason a test gave (GoogleTest's
# message after "Skipped", a script's "SKIPPED: ..." line), or else ctest's.
# Usage: scripts/skipped-tests.sh LABEL REPORT.xml [LABEL REPORT.xml]...
set -euo pipefail
while (($# >= 2)); do
  label=$1 report=$2
  shift 2
  if ! [ -f "$report" ]; then
    echo "$label: no report ($report)"
    continue
  fi
  awk -v label="$label" '
    function unescape(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
      gsub(/&apos;/, "\047", s); gsub(/&amp;/, "\\&", s)
      return s
    }
    /<testcase / {
      match($0, /name="[^"]*"/)
      name = unescape(substr($0, RSTART + 6, RLENGTH - 7))
      notrun = $0 ~ /status="notrun"/
      reason = ""; why = ""; output = 0; afterSkipped = 0
      next
    }
    notrun && /<skipped message="/ {
      match($0, /message="[^"]*"/)
      why = unescape(substr($0, RSTART + 9, RLENGTH - 10))
    }
    notrun && /<system-out>/ { output = 1; sub(/.*<system-out>/, "") }
    notrun && output {
      line = unescape($0)
      sub(/<\/system-out>.*/, "", line)
      if (afterSkipped && reason == "" && line != "") reason = line
      if (line ~ /: Skipped$/) afterSkipped = 1
      if (line ~ /^SKIPPED: /) reason = substr(line, 10)
    }
    /<\/system-out>/ { output = 0 }
    /<\/testcase>/ {
      if (notrun) {
        printf "  %s  %s: %s\n", label, name, (reason != "" ? reason : why)
        count++
      }
      notrun = 0
    }
    END { if (count == 0) printf "  %s: none\n", label }
  ' "$report"
done
