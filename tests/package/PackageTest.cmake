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

# The tool reads and writes in its own folder.
file(COPY ${SOURCE_DIR}/examples/sample/JWC_TEMP.TXT DESTINATION ${tool_build})
file(REMOVE ${tool_build}/JWC_TEMP_OUT.TXT)
run("run the example" ${tool_build}/reemit_tool)
message(STATUS "${last_output}")

set(out ${tool_build}/JWC_TEMP_OUT.TXT)
if(NOT EXISTS ${out})
  message(FATAL_ERROR "the tool wrote no ${out}")
endif()
# The sample carries "bz" and is not UTF-8: the commands begin with "bz" and
# CR LF, without a byte-order mark, and go on past it.
file(READ ${out} head LIMIT 6 HEX)
if(NOT head MATCHES "^627a0d0a6c67")
  message(FATAL_ERROR "unexpected start of ${out}: ${head}")
endif()
