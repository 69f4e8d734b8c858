# Run with cmake -P: makes the reference with Doxygen, whose configuration
# turns every warning into a failure, so an undocumented public name or a
# broken reference comment fails this test.
if(NOT DOXYGEN)
  message("doxygen is not installed: the reference is not checked "
          "(scripts/install-deps.sh test installs it)")
  return()
endif()
execute_process(COMMAND ${DOXYGEN} ${DOXYFILE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "doxygen failed (${rc}):\n${out}")
endif()
message(STATUS "reference written without a warning")
