# The project's warnings, in one place: every target of the project links
# t318_warnings PRIVATE. Only compilers that take GCC's flags get them (GCC,
# Clang, MinGW g++); a resource compiler's sources never do. The test
# presets make every warning an error (CMAKE_COMPILE_WARNING_AS_ERROR);
# users' builds do not.
add_library(t318_warnings INTERFACE)
target_compile_options(t318_warnings INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>)
# GCC 12 warns of overlapping copies inside std::string's own operator+
# (`"text" + std::move(s)`) when it inlines it at -O3 (GCC bug 105651, fixed
# in GCC 13): a false alarm in the standard library, not in this code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND
   CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(t318_warnings INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()

# The Win32 defines, in one place: wide-character Win32 calls only, without
# the min/max macros. Every target that includes <windows.h> links
# t318_win32 (nothing on other systems).
add_library(t318_win32 INTERFACE)
if(WIN32)
  target_compile_definitions(t318_win32 INTERFACE
    UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()
