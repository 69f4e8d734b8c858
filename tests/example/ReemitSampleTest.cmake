# Run with cmake -P (or include with the variables set): copies the example
# tool TOOL and the SAMPLE temp file into a fresh WORK_DIR, runs the tool
# there (through EMULATOR when one is given) and checks the command file it
# writes beside itself.
foreach(var TOOL SAMPLE WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ReemitSampleTest.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(tool_name ${TOOL} NAME)
# The tool reads and writes in its own folder.
file(COPY_FILE ${TOOL} ${WORK_DIR}/${tool_name})
file(COPY_FILE ${SAMPLE} ${WORK_DIR}/JWC_TEMP.TXT)

execute_process(COMMAND ${EMULATOR} ${WORK_DIR}/${tool_name}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${tool_name} failed (${rc}):\n${out}")
endif()
message(STATUS "${out}")

set(commands ${WORK_DIR}/JWC_TEMP_OUT.TXT)
if(NOT EXISTS ${commands})
  message(FATAL_ERROR "the tool wrote no ${commands}")
endif()
# The sample carries "bz" and is not UTF-8: the commands begin with "bz" and
# CR LF, without a byte-order mark, and go on past it.
file(READ ${commands} head LIMIT 6 HEX)
if(NOT head MATCHES "^627a0d0a6c67")
  message(FATAL_ERROR "unexpected start of ${commands}: ${head}")
endif()
file(SIZE ${commands} size)
message(STATUS "${tool_name} wrote ${size} bytes of commands")
