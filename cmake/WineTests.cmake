# Tests of a Windows build run under Wine (CMAKE_CROSSCOMPILING_EMULATOR):
# in a Wine prefix of their own inside the build folder, quiet, and in a
# Japanese UTF-8 locale, so that Wine's ANSI code page is 932 and Japanese
# file names map to the Linux file system. The locale must be generated
# (locale-gen ja_JP.UTF-8); scripts/install-deps.sh windows does that.
set(T318_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(T318_WINE_ENVIRONMENT
  WINEPREFIX=${T318_WINE_PREFIX}
  WINEDEBUG=-all
  # No .NET or browser engine: nothing to install into the prefix.
  WINEDLLOVERRIDES=mscoree,mshtml=
  LANG=ja_JP.UTF-8
  LC_ALL=ja_JP.UTF-8)

# Creates the prefix once, before any test program starts, so that tests
# started together do not each try to create it.
add_test(NAME wine_prefix
  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/WinePrefix.cmake)
set_tests_properties(wine_prefix PROPERTIES
  ENVIRONMENT "${T318_WINE_ENVIRONMENT}"
  FIXTURES_SETUP wine TIMEOUT 600)

function(t318_emulated_test name)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${T318_WINE_ENVIRONMENT}"
    FIXTURES_REQUIRED wine)
endfunction()
