# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads):
#   cmake --preset windows
# Everything is linked statically, so a built .exe needs no DLL beside it,
# and ctest runs the Windows programs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(T318_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${T318_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${T318_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${T318_MINGW_TRIPLE}-windres)

# Headers and libraries of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${T318_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Packages built for Windows and installed elsewhere, such as JwwGaibu
# installed with `cmake --install ... --prefix DIR` and given to a tool's
# build as -DCMAKE_PREFIX_PATH=DIR (or in the environment): the search stays
# inside the roots, so each such prefix is made a root as well.
set(T318_TARGET_PREFIXES ${CMAKE_PREFIX_PATH} $ENV{CMAKE_PREFIX_PATH})
string(REPLACE ":" ";" T318_TARGET_PREFIXES "${T318_TARGET_PREFIXES}")
list(APPEND CMAKE_FIND_ROOT_PATH ${T318_TARGET_PREFIXES})

# libgcc, libstdc++ and winpthread linked into every program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(T318_WINE wine)
if(T318_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${T318_WINE})
endif()
