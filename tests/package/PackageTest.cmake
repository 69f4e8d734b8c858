# Run with cmake -P: build and install the library, build examples/reemit_tool
# against the installed package, run it on the sample temp file and check
# the command file it writes.
foreach(var BUILD_DIR SOURCE_DIR PREFIX WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PackageTest.cmake needs -D${var}=...")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${what}: ok")
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run("build the library"
    ${CMAKE_COMMAND} --build ${BUILD_DIR} --target JwwGaibu)
file(REMOVE_RECURSE ${PREFIX})
run("install the library"
    ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    --component JwwGaibu)

set(tool_build ${WORK_DIR}/reemit_tool-build)
file(REMOVE_RECURSE ${tool_build})
run("configure the example"
    ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/reemit_tool -B ${tool_build}
    -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${PREFIX}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
run("build the example" ${CMAKE_COMMAND} --build ${tool_build})

# Run on the sample drawing, like the in-tree build's test.
set(TOOL ${tool_build}/reemit_tool)
set(SAMPLE ${SOURCE_DIR}/examples/sample/JWC_TEMP.TXT)
set(WORK_DIR ${WORK_DIR}/reemit_tool-run)
unset(EMULATOR)
include(${CMAKE_CURRENT_LIST_DIR}/../example/ReemitSampleTest.cmake)
