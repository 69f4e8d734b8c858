# Run with cmake -P (or include with the variables set): copies the example
# tool TOOL (by NAME: layer_table, move_layer, grid, erase_layer,
# erase_layer_refusal, move_layer_refusal, move_layer_foreign, texts_csv,
# replace_text, replace_text_refusal, layer_frame, layer_frame_by_name)
# and the SAMPLE temp file (cut short, or replaced, where the case says)
# into a fresh WORK_DIR, runs the tool there as the host would, and checks
# its result with CHECKER (both through EMULATOR when given), or that it
# failed as it must.
foreach(var NAME TOOL CHECKER SAMPLE WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ExampleRunTest.cmake needs -D${var}=...")
  endif()
endforeach()

# Each tool's arguments, its result and what the checker compares.
set(layer_table_args "")
set(layer_table_check report stdout.txt)
# Group 1's layer 1 holds entities of every kind in the sample.
set(move_layer_args 11 1F 5)
set(move_layer_check move JWC_TEMP_OUT.TXT 11 1F 5)
set(grid_args 4 3 10)
set(grid_check grid JWC_TEMP_OUT.TXT 4 3 10)
# The sample's block inserts cannot be written back: without --force the
# eraser hands back nothing, with it everything that can be written.
set(erase_layer_args 11 --force)
set(erase_layer_check erase JWC_TEMP_OUT.TXT 11)
set(erase_layer_refusal_args 11)
set(erase_layer_refusal_rc 1)
set(erase_layer_refusal_absent JWC_TEMP_OUT.TXT)
# A temp file cut inside its last lines: the tools that write back refuse
# it without --force and hand back nothing.
set(move_layer_refusal_args 11 1F 5)
set(move_layer_refusal_cut 18700)
set(move_layer_refusal_rc 1)
set(move_layer_refusal_absent JWC_TEMP_OUT.TXT)
# A file that is no temp file: refused even with --force, as writing it back
# would hand the host an empty drawing.
set(move_layer_foreign_args 11 1F 5 --force)
set(move_layer_foreign_content "Dear user,\nthis is a letter.\n")
set(move_layer_foreign_rc 1)
set(move_layer_foreign_absent JWC_TEMP_OUT.TXT)
# Every text containing 洋 gets 和 instead, the rest of the drawing comes
# back as a whole write-back gives it.
set(replace_text_args 洋 和)
set(replace_text_check replace JWC_TEMP_OUT.TXT 洋 和)
# A command file of an earlier run is removed even when the tool refuses.
set(replace_text_refusal_args 洋 和)
set(replace_text_refusal_cut 18700)
set(replace_text_refusal_stale JWC_TEMP_OUT.TXT)
set(replace_text_refusal_rc 1)
set(replace_text_refusal_absent JWC_TEMP_OUT.TXT)
# Group 1's layer 1 framed on layer 1-F; by name, a layer of its own name.
set(layer_frame_args 11 1F)
set(layer_frame_check frame JWC_TEMP_OUT.TXT 11 1F)
set(layer_frame_by_name_args 記号 1F)
set(layer_frame_by_name_check frame JWC_TEMP_OUT.TXT 01 1F)
set(texts_csv_args "")
set(texts_csv_check csv stdout.txt)
# A group name of the sample in UTF-8: garbled when the temp file is read in
# another code page than 932.
set(layer_table_expect "配置図")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(tool_name ${TOOL} NAME)
file(COPY_FILE ${TOOL} ${WORK_DIR}/${tool_name})
if(DEFINED ${NAME}_content)
  file(WRITE ${WORK_DIR}/JWC_TEMP.TXT "${${NAME}_content}")
elseif(DEFINED ${NAME}_cut)
  # Byte for byte: CMake's own strings would not keep every byte.
  execute_process(COMMAND head -c ${${NAME}_cut} ${SAMPLE}
    OUTPUT_FILE ${WORK_DIR}/JWC_TEMP.TXT RESULT_VARIABLE cut_rc)
  if(NOT cut_rc EQUAL 0)
    message(FATAL_ERROR "could not cut ${SAMPLE}")
  endif()
else()
  file(COPY_FILE ${SAMPLE} ${WORK_DIR}/JWC_TEMP.TXT)
endif()

# A command file of an earlier run, which the host must not apply again.
if(DEFINED ${NAME}_stale)
  file(WRITE ${WORK_DIR}/${${NAME}_stale} "lg0\nly0\n0 0 100 100\n")
endif()

execute_process(COMMAND ${EMULATOR} ${WORK_DIR}/${tool_name} ${${NAME}_args}
  WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc
  OUTPUT_FILE ${WORK_DIR}/stdout.txt ERROR_VARIABLE err)
file(READ ${WORK_DIR}/stdout.txt out)
if(DEFINED ${NAME}_rc)
  if(NOT rc EQUAL ${${NAME}_rc})
    message(FATAL_ERROR "${tool_name} ended with ${rc}, not ${${NAME}_rc}:\n"
            "${out}${err}")
  endif()
  if(EXISTS ${WORK_DIR}/${${NAME}_absent})
    message(FATAL_ERROR "${tool_name} left ${${NAME}_absent}:\n${out}${err}")
  endif()
  message(STATUS "${tool_name} refused, as it must: ${err}")
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${tool_name} failed (${rc}):\n${out}${err}")
endif()
if(DEFINED ${NAME}_expect)
  string(FIND "${out}" "${${NAME}_expect}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${tool_name} printed no \"${${NAME}_expect}\":\n${out}")
  endif()
endif()

list(GET ${NAME}_check 1 result)
list(REMOVE_AT ${NAME}_check 1)
list(POP_FRONT ${NAME}_check mode)
execute_process(COMMAND ${EMULATOR} ${CHECKER} ${mode}
    ${WORK_DIR}/JWC_TEMP.TXT ${WORK_DIR}/${result} ${${NAME}_check}
  RESULT_VARIABLE rc OUTPUT_VARIABLE check ERROR_VARIABLE check)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${tool_name}'s result fails its checks (${rc}):\n"
          "${check}\n${tool_name} said:\n${out}${err}")
endif()
message(STATUS "${tool_name}: ${check}")
