# Packages made with CPack (cpack --preset deb / cpack --preset windows):
#  - elsewhere than Windows a .deb of the library for developers: headers,
#    static library, CMake and pkg-config files (the JwwGaibu install
#    component alone, so no program, example or test goes in);
#  - from the Windows build a .zip of t318.exe with a short text on how to
#    set it up in the host.
set(CPACK_PACKAGE_VENDOR "t318")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "t318 developers <dev@t318.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Reads the host CAD program's temp file, writes command files for it")

if(WIN32)
  if(TARGET t318)
    # The tool's folder holds the program and its text side by side, as the
    # user copies them: not a bin/ and share/ layout.
    install(TARGETS t318 RUNTIME DESTINATION . COMPONENT t318)
    # With Windows line ends, for any text editor there.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
      ${PROJECT_BINARY_DIR}/packaging/README.txt @ONLY NEWLINE_STYLE WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt
      DESTINATION . COMPONENT t318)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME t318)
  set(CPACK_SYSTEM_NAME win64)
  set(T318_PACKAGED_COMPONENT t318)
else()
  set(CPACK_GENERATOR DEB)
  # Debian's name for a static library with its headers.
  set(CPACK_PACKAGE_NAME libjwwgaibu-dev)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
  # A consumer links the static library with its own C++20 compiler.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6-dev, libstdc++-dev")
  set(T318_PACKAGED_COMPONENT JwwGaibu)
endif()
# One component of this build tree, packaged as a whole.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};${T318_PACKAGED_COMPONENT};/")
include(CPack)
