# How a library of the JwwGaibu package is installed: t318_install_library()
# puts a library (with the layers it links), its public headers and its
# pkg-config file into the install component JwwGaibu and the export set of
# find_package(JwwGaibu); t318_install_package() writes that package's files.
# The headers go into a folder of their own, include/jwwgaibu/, never loose
# into the prefix's include/ (a system's /usr/include has no room for a
# MyFunc.h); the targets and the .pc files give that folder as the include
# path, so `#include "JwwGaibu.h"` works as it does in the build tree.
include(CMakePackageConfigHelpers)

set(T318_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/JwwGaibu)
set(T318_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(T318_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/jwwgaibu)
# The .pc files find the prefix from their own folder, so that an unpacked
# or moved installation still works.
file(RELATIVE_PATH T318_PC_PREFIX_FROM_PCFILEDIR /${T318_PC_DIR} /)
string(REGEX REPLACE "/$" "" T318_PC_PREFIX_FROM_PCFILEDIR
       "${T318_PC_PREFIX_FROM_PCFILEDIR}")

# t318_install_library(TARGET PC_TEMPLATE file.pc.in [WITH target...])
# The .pc template is configured with @ONLY in the caller's variables.
function(t318_install_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PC_TEMPLATE" "WITH")
  install(TARGETS ${target} ${arg_WITH} EXPORT JwwGaibuTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT JwwGaibu
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT JwwGaibu
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT JwwGaibu
    PUBLIC_HEADER DESTINATION ${T318_INCLUDE_DIR} COMPONENT JwwGaibu)
  configure_file(${arg_PC_TEMPLATE} ${CMAKE_CURRENT_BINARY_DIR}/${target}.pc
                 @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${target}.pc
    DESTINATION ${T318_PC_DIR} COMPONENT JwwGaibu)
endfunction()

# The package files of find_package(JwwGaibu): the export set of every
# library installed above, the config file and its version.
function(t318_install_package)
  install(EXPORT JwwGaibuTargets NAMESPACE JwwGaibu::
    DESTINATION ${T318_CMAKE_PACKAGE_DIR} COMPONENT JwwGaibu)
  configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/JwwGaibuConfig.cmake.in
    ${PROJECT_BINARY_DIR}/JwwGaibuConfig.cmake
    INSTALL_DESTINATION ${T318_CMAKE_PACKAGE_DIR})
  write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES
    ${PROJECT_BINARY_DIR}/JwwGaibuConfig.cmake
    ${PROJECT_BINARY_DIR}/JwwGaibuConfigVersion.cmake
    DESTINATION ${T318_CMAKE_PACKAGE_DIR} COMPONENT JwwGaibu)
endfunction()
