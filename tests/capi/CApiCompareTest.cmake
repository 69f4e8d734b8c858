# Run with cmake -P: the C test program and the C++ reference write back the
# same drawing; the two command files must be the same bytes.
foreach(var C_PROGRAM REFERENCE SAMPLE WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CApiCompareTest.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
foreach(run C_PROGRAM REFERENCE)
  execute_process(COMMAND ${emulator} ${${run}} ${SAMPLE}
      ${WORK_DIR}/${run}.TXT
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${${run}} failed (${rc})")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${WORK_DIR}/C_PROGRAM.TXT ${WORK_DIR}/REFERENCE.TXT RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the C interface wrote other bytes than the C++ face: "
    "${WORK_DIR}/C_PROGRAM.TXT against ${WORK_DIR}/REFERENCE.TXT")
endif()
