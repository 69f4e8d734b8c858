# Run with cmake -P: the C example writes back a moved layer with the bytes
# that the C++ move_layer writes for the same move of the sample.
foreach(var C_EXAMPLE CXX_TOOL SAMPLE WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CExampleTest.cmake needs -D${var}=...")
  endif()
endforeach()
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/cxx ${WORK_DIR}/c)
# move_layer reads and writes in its own folder.
file(COPY ${SAMPLE} ${CXX_TOOL} DESTINATION ${WORK_DIR}/cxx)
get_filename_component(tool_name ${CXX_TOOL} NAME)
execute_process(COMMAND ${emulator} ${WORK_DIR}/cxx/${tool_name} 04 1F 5
  RESULT_VARIABLE rc OUTPUT_VARIABLE cxx_out ERROR_VARIABLE cxx_err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "move_layer failed (${rc}): ${cxx_err}")
endif()
execute_process(COMMAND ${emulator} ${C_EXAMPLE} ${SAMPLE}
    ${WORK_DIR}/c/JWC_TEMP_OUT.TXT 04 1F 5
  RESULT_VARIABLE rc OUTPUT_VARIABLE c_out ERROR_VARIABLE c_err)
message("${c_out}${c_err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the C example failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${WORK_DIR}/c/JWC_TEMP_OUT.TXT ${WORK_DIR}/cxx/JWC_TEMP_OUT.TXT
  RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the C example wrote other bytes than move_layer")
endif()
# The report names the wall layer with its Japanese name and its 24 lines.
string(FIND "${c_out}" "04 壁: 24" at)
string(FIND "${c_out}" "24 of 254 entities moved" moved)
if(at EQUAL -1 OR moved EQUAL -1)
  message(FATAL_ERROR "the C example's report lacks the wall layer:\n${c_out}")
endif()
