# Run with cmake -P: build and install the library, then build
# examples/reemit_tool against the installed files alone (CMake package and
# pkg-config), run it on the sample temp file and check the command file it
# writes.
foreach(var BUILD_DIR SOURCE_DIR PREFIX WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PackageTest.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Consumers.cmake)

run("build the libraries"
    ${CMAKE_COMMAND} --build ${BUILD_DIR} --target JwwGaibu JwwPicture JwwGaibuC)
file(REMOVE_RECURSE ${PREFIX})
run("install the library"
    ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    --component JwwGaibu)

build_with_cmake_package(${PREFIX} ${WORK_DIR})
file(GLOB_RECURSE pc_file ${PREFIX}/*/JwwGaibu.pc)
if(NOT pc_file)
  message(FATAL_ERROR "no JwwGaibu.pc installed under ${PREFIX}")
endif()
get_filename_component(pc_dir ${pc_file} DIRECTORY)
build_with_pkg_config(${pc_dir} ${WORK_DIR})
build_jww2svg(${PREFIX} ${pc_dir} ${WORK_DIR})
