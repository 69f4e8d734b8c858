# Included by the package tests (cmake -P): runs a command or stops the test,
# and builds the example tools against an installed library, once through
# their CMake package and once through pkg-config, each run on the sample
# drawing. Needs SOURCE_DIR, GENERATOR, CXX_COMPILER, EXTRA_FLAGS (flags the
# installed library needs of its consumers, e.g. the sanitizers) and CHECKER
# (the program that checks the examples' results).

set(T318_EXAMPLES reemit_tool layer_table move_layer grid)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${what}: ok")
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

# The tool in its own folder reads the sample and writes commands there,
# checked as in the in-tree build's test.
function(run_on_sample tool work_dir)
  set(TOOL ${tool})
  set(SAMPLE ${SOURCE_DIR}/examples/sample/JWC_TEMP.TXT)
  set(WORK_DIR ${work_dir})
  get_filename_component(NAME ${tool} NAME_WE)
  if(NAME STREQUAL "reemit_tool")
    include(${SOURCE_DIR}/tests/example/ReemitSampleTest.cmake)
  else()
    include(${SOURCE_DIR}/tests/docs/ExampleRunTest.cmake)
  endif()
endfunction()

# find_package(JwwGaibu) with CMAKE_PREFIX_PATH set to the prefix.
function(build_with_cmake_package prefix work_dir)
  foreach(tool ${T318_EXAMPLES})
    set(tool_build ${work_dir}/cmake-build/${tool})
    file(REMOVE_RECURSE ${tool_build})
    run("configure ${tool} with the CMake package"
        ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/${tool} -B ${tool_build}
        -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix}
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
    run("build ${tool} with the CMake package"
        ${CMAKE_COMMAND} --build ${tool_build})
    run_on_sample(${tool_build}/${tool} ${work_dir}/cmake-run/${tool})
  endforeach()
endfunction()

# One compiler call with the flags pkg-config gives for JwwGaibu.pc found in
# pc_dir alone.
function(build_with_pkg_config pc_dir work_dir)
  find_program(PKG_CONFIG pkg-config REQUIRED)
  set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
  unset(ENV{PKG_CONFIG_PATH})
  run("pkg-config JwwGaibu" ${PKG_CONFIG} --cflags --libs JwwGaibu)
  separate_arguments(pc_flags UNIX_COMMAND "${last_output}")
  separate_arguments(extra_flags UNIX_COMMAND "${EXTRA_FLAGS}")
  set(tool_build ${work_dir}/pkg-config-build)
  file(REMOVE_RECURSE ${tool_build})
  file(MAKE_DIRECTORY ${tool_build})
  foreach(tool ${T318_EXAMPLES})
    # Libraries after the source that needs them, as a static link wants.
    run("build ${tool} with pkg-config"
        ${CXX_COMPILER} -std=c++20 ${extra_flags}
        ${SOURCE_DIR}/examples/${tool}/main.cpp ${pc_flags}
        -o ${tool_build}/${tool})
    run_on_sample(${tool_build}/${tool} ${work_dir}/pkg-config-run/${tool})
  endforeach()
endfunction()

# examples/jww2svg, a consumer of JwwPicture, built against the installed
# files through the CMake package and through pkg-config, each writing the
# sample's SVG.
function(build_jww2svg prefix pc_dir work_dir)
  set(tool_build ${work_dir}/jww2svg-cmake-build)
  file(REMOVE_RECURSE ${tool_build})
  run("configure jww2svg with the CMake package"
      ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/jww2svg -B ${tool_build}
      -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${prefix}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
      -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
      "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
  run("build jww2svg with the CMake package"
      ${CMAKE_COMMAND} --build ${tool_build})

  find_program(PKG_CONFIG pkg-config REQUIRED)
  set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
  unset(ENV{PKG_CONFIG_PATH})
  run("pkg-config JwwPicture" ${PKG_CONFIG} --cflags --libs JwwPicture)
  separate_arguments(pc_flags UNIX_COMMAND "${last_output}")
  separate_arguments(extra_flags UNIX_COMMAND "${EXTRA_FLAGS}")
  set(pc_build ${work_dir}/jww2svg-pkg-config-build)
  file(REMOVE_RECURSE ${pc_build})
  file(MAKE_DIRECTORY ${pc_build})
  run("build jww2svg with pkg-config"
      ${CXX_COMPILER} -std=c++20 ${extra_flags}
      ${SOURCE_DIR}/examples/jww2svg/main.cpp
      ${SOURCE_DIR}/examples/jww2svg/OutputFile.cpp ${pc_flags}
      -o ${pc_build}/jww2svg)

  foreach(tool ${tool_build}/jww2svg ${pc_build}/jww2svg)
    run("jww2svg on the sample" ${tool}
        ${SOURCE_DIR}/examples/sample/JWC_TEMP.TXT ${work_dir}/sample.svg)
    file(READ ${work_dir}/sample.svg svg LIMIT 4096)
    if(NOT svg MATCHES "<g id=\"group-0\" inkscape:groupmode=\"layer\"")
      message(FATAL_ERROR "${tool} wrote no layers:\n${svg}")
    endif()
  endforeach()
endfunction()
