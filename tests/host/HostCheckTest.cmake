# Run with cmake -P: runs TOOL (reemit_tool) on SAMPLE in WORK_DIR, then
# CHECK (host_check) on the sample and the command file in both of the
# host's ways, through EMULATOR when one is given, and checks its totals.
foreach(var TOOL CHECK SAMPLE WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "HostCheckTest.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(tool_name ${TOOL} NAME)
file(COPY_FILE ${TOOL} ${WORK_DIR}/${tool_name})
file(COPY_FILE ${SAMPLE} ${WORK_DIR}/JWC_TEMP.TXT)
execute_process(COMMAND ${EMULATOR} ${WORK_DIR}/${tool_name}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${tool_name} failed (${rc}):\n${out}")
endif()
foreach(takes replaces adds)
  execute_process(COMMAND ${EMULATOR} ${CHECK} ${WORK_DIR}/JWC_TEMP.TXT
      ${WORK_DIR}/JWC_TEMP_OUT.TXT ${takes}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\r" "" out "${out}")
  message(STATUS "host_check ${takes}: ${rc}\n${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "host_check ${takes} failed")
  endif()
  set(total_replaces "total  kept 240  changed 3  added 0  removed 11")
  set(total_adds "total  kept 254  changed 0  added 243  removed 0")
  string(FIND "${out}" "${total_${takes}}" at)
  if(at LESS 0)
    message(FATAL_ERROR "not \"${total_${takes}}\"")
  endif()
endforeach()
# The sample itself is no command file.
execute_process(COMMAND ${EMULATOR} ${CHECK} ${WORK_DIR}/JWC_TEMP.TXT
    ${WORK_DIR}/JWC_TEMP.TXT
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "is a temp file")
  message(FATAL_ERROR "the temp file taken for a command file: ${rc} ${err}")
endif()
