# Run with cmake -P in the tests' environment (WINEPREFIX, LANG, ...):
# checks the locale and creates or updates the Wine prefix.
execute_process(COMMAND locale -a OUTPUT_VARIABLE locales ERROR_QUIET)
string(TOLOWER "${locales}" locales)
if(NOT locales MATCHES "ja_jp\\.utf-?8")
  message(FATAL_ERROR
    "The ja_JP.UTF-8 locale is missing: without it Wine cannot map Japanese "
    "file names. Generate it with scripts/install-deps.sh windows.")
endif()
# Wine's helper processes keep running for a while: they get no pipe of
# ours, so that nothing waits for them.
execute_process(COMMAND wineboot -i
  RESULT_VARIABLE rc OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "wineboot -i failed (${rc}) for $ENV{WINEPREFIX}")
endif()
message(STATUS "Wine prefix ready: $ENV{WINEPREFIX}")
