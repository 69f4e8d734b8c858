# Run with cmake -P in the Windows tests' Wine environment: installs the
# library of the Windows build into a scratch prefix, as a tool writer does,
# builds the example tools against it with the MinGW-w64 toolchain file and
# -DCMAKE_PREFIX_PATH (and one of them through pkg-config), and runs each
# under Wine on the sample drawing, where names must come out in Japanese.
foreach(var BUILD_DIR SOURCE_DIR PREFIX WORK_DIR GENERATOR CXX_COMPILER
    CHECKER EMULATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WindowsPackageTest.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Consumers.cmake)

file(REMOVE_RECURSE ${PREFIX} ${WORK_DIR})
run("install the Windows library"
    ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    --component JwwGaibu)

foreach(tool layer_table move_layer grid)
  set(tool_build ${WORK_DIR}/cmake-build/${tool})
  run("configure ${tool} for Windows with the CMake package"
      ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/${tool} -B ${tool_build}
      -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
      --toolchain ${SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
      -DCMAKE_PREFIX_PATH=${PREFIX}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  run("build ${tool}.exe" ${CMAKE_COMMAND} --build ${tool_build})
  run_on_sample(${tool_build}/${tool}.exe ${WORK_DIR}/cmake-run/${tool})
endforeach()

# pkg-config with the Windows package's .pc file alone; the programs of a
# Windows build are linked statically.
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/lib/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
run("pkg-config JwwGaibu" ${PKG_CONFIG} --cflags --libs JwwGaibu)
separate_arguments(pc_flags UNIX_COMMAND "${last_output}")
file(MAKE_DIRECTORY ${WORK_DIR}/pkg-config-build)
run("build layer_table.exe with pkg-config"
    ${CXX_COMPILER} -std=c++20 -static
    ${SOURCE_DIR}/examples/layer_table/main.cpp ${pc_flags}
    -o ${WORK_DIR}/pkg-config-build/layer_table.exe)
run_on_sample(${WORK_DIR}/pkg-config-build/layer_table.exe
              ${WORK_DIR}/pkg-config-run/layer_table)
