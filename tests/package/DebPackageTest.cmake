# Run with cmake -P: build the library's .deb with CPack, check that it holds
# the library's files and nothing else, unpack it into a scratch root (as
# dpkg -x, without installing) and build examples/reemit_tool against the
# unpacked files through the CMake package and through pkg-config.
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER CPACK
    DPKG_DEB)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "DebPackageTest.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Consumers.cmake)

run("build the libraries"
    ${CMAKE_COMMAND} --build ${BUILD_DIR} --target JwwGaibu JwwPicture JwwGaibuC)
set(packages ${WORK_DIR}/packages)
file(REMOVE_RECURSE ${packages})
run("make the .deb"
    ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${packages})
file(GLOB deb ${packages}/*.deb)
list(LENGTH deb deb_count)
if(NOT deb_count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${packages}, found: ${deb}")
endif()

run("list the .deb" ${DPKG_DEB} --contents ${deb})
set(contents "${last_output}")
foreach(expected
    "/usr/include/jwwgaibu/JwwGaibu\\.h" "/usr/include/jwwgaibu/MyFunc\\.h"
    "/usr/lib/[^ \n]*libJwwGaibu\\.a"
    "/usr/lib/[^ \n]*cmake/JwwGaibu/JwwGaibuConfig\\.cmake"
    "/usr/lib/[^ \n]*pkgconfig/JwwGaibu\\.pc"
    "/usr/share/doc/libjwwgaibu-dev/guide\\.md"
    "/usr/share/doc/libjwwgaibu-dev/guide\\.ja\\.md"
    "/usr/share/doc/libjwwgaibu-dev/examples/grid/main\\.cpp"
    "/usr/include/jwwgaibu/JwwPicture\\.h"
    "/usr/include/jwwgaibu/JwwCensus\\.h"
    "/usr/include/jwwgaibu/JwwSvg\\.h" "/usr/lib/[^ \n]*libJwwPicture\\.a"
    "/usr/lib/[^ \n]*pkgconfig/JwwPicture\\.pc"
    # The C interface and the Python package on it.
    "/usr/include/jwwgaibu/JwwGaibuC\\.h"
    "/usr/lib/[^ \n]*libJwwGaibuC\\.so"
    "/usr/lib/[^ \n]*pkgconfig/JwwGaibuC\\.pc"
    "/usr/lib/python3/dist-packages/jwwgaibu/__init__\\.py"
    "/usr/lib/python3/dist-packages/jwwgaibu/libJwwGaibuC\\.so")
  if(NOT contents MATCHES "${expected}")
    message(FATAL_ERROR "the .deb lacks ${expected}:\n${contents}")
  endif()
endforeach()
# No header lies loose in the system's include folder.
if(contents MATCHES "/usr/include/[^/\n]*\\.h")
  message(FATAL_ERROR "the .deb puts a header loose into /usr/include:\n"
    "${contents}")
endif()
# Programs and tests stay out of the library's package; the examples' sources
# are there only as documentation.
string(REGEX REPLACE "[^\n]*/usr/share/doc/[^\n]*" "" programs "${contents}")
if(programs MATCHES "/bin/|t318|reemit_tool|layer_table|jww2svg|_test")
  message(FATAL_ERROR "the .deb holds more than the library:\n${contents}")
endif()

set(root ${WORK_DIR}/root)
file(REMOVE_RECURSE ${root})
run("unpack the .deb" ${DPKG_DEB} -x ${deb} ${root})

build_with_cmake_package(${root}/usr ${WORK_DIR})
file(GLOB_RECURSE pc_file ${root}/usr/*/JwwGaibu.pc)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
build_with_pkg_config(${pc_dir} ${WORK_DIR})
build_jww2svg(${root}/usr ${pc_dir} ${WORK_DIR})
