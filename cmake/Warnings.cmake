# The project's warnings, in one place: every target of the project links
# t318_warnings PRIVATE. Only compilers that take GCC's flags get them (GCC,
# Clang, MinGW g++); a resource compiler's sources never do.
add_library(t318_warnings INTERFACE)
target_compile_options(t318_warnings INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>)
