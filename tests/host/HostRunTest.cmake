# Run with cmake -P: runs jwwhost (through EMULATOR when one is given) on
# DRAWING with TOOL and ARGS (a list), the host taking the command file in
# the way TAKES names, and checks what it reports.
#   STATUS:  the exit status expected (0 when not given).
#   OUTPUT:  a regular expression its output must match (optional).
#   EXPECT:  rules for the rows of its table ("layer G-L (name)  kind  kept K
#            changed C  added A  removed R", and "total  kept ..."), each
#            "PLACE KIND COUNT=N ...": PLACE is G-L, "total" or *, KIND a kind
#            name or * (for total: *), COUNT one of kept, changed, added,
#            removed. The first rule that matches a row must hold for it;
#            a row no rule matches fails the test. Give "* * changed=0
#            added=0 removed=0" last for "and nothing else changed".
#   WORK_DIR: a folder for its files, made afresh.
foreach(var JWWHOST DRAWING TOOL TAKES WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "HostRunTest.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
# Lists come separated by "|", which no argument of these tests holds.
foreach(list ARGS EXPECT HOST_OPTIONS)
  if(DEFINED ${list})
    string(REPLACE "|" ";" ${list} "${${list}}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# The temporary folder is the test's own, so that what the host leaves
# behind there is seen.
set(ENV{TMPDIR} ${WORK_DIR}/tmp)
set(ENV{TMP} ${WORK_DIR}/tmp)
set(ENV{TEMP} ${WORK_DIR}/tmp)
file(MAKE_DIRECTORY ${WORK_DIR}/tmp)
file(COPY_FILE ${DRAWING} ${WORK_DIR}/drawing.txt)
file(SHA256 ${WORK_DIR}/drawing.txt drawing_hash)
set(tool_hash none)
if(EXISTS ${TOOL})
  file(SHA256 ${TOOL} tool_hash)
endif()

execute_process(COMMAND ${EMULATOR} ${JWWHOST} --takes ${TAKES} ${HOST_OPTIONS}
    --out ${WORK_DIR}/after.txt --svg ${WORK_DIR}/change.svg
    ${WORK_DIR}/drawing.txt ${TOOL} ${ARGS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r" "" out "${out}")
string(REPLACE "\r" "" err "${err}")
message(STATUS "jwwhost: ${rc}\n${out}${err}")
if(NOT rc EQUAL STATUS)
  message(FATAL_ERROR "jwwhost ended with ${rc}, not ${STATUS}")
endif()
if(DEFINED OUTPUT AND NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match ${OUTPUT}")
endif()
# SHOWN: a file whose text the output must hold as it stands (the guide
# shows it).
if(DEFINED SHOWN)
  file(READ ${SHOWN} shown)
  string(REPLACE "\r" "" shown "${shown}")
  string(FIND "${out}" "${shown}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the output does not hold ${SHOWN}:\n${shown}")
  endif()
endif()

# Nothing of the user's touched, the scratch folder gone.
file(SHA256 ${WORK_DIR}/drawing.txt after_hash)
set(tool_after none)
if(EXISTS ${TOOL})
  file(SHA256 ${TOOL} tool_after)
endif()
if(NOT after_hash STREQUAL drawing_hash OR NOT tool_after STREQUAL tool_hash)
  message(FATAL_ERROR "the drawing or the tool was changed")
endif()
file(GLOB left ${WORK_DIR}/tmp/jwwhost-*)
if(left)
  message(FATAL_ERROR "left behind in the temporary folder: ${left}")
endif()
# A tool that says where it ran (the misbehaving one): its scratch folder,
# under Wine found through winepath, is gone.
if(out MATCHES "\\| tool folder: ([^\n]+)")
  set(folder "${CMAKE_MATCH_1}")
  if(EMULATOR)
    execute_process(COMMAND winepath -u "${folder}"
      OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  get_filename_component(scratch "${folder}" DIRECTORY)
  if(NOT scratch MATCHES "jwwhost-" OR EXISTS "${scratch}")
    message(FATAL_ERROR "the scratch folder ${scratch} is still there")
  endif()
endif()
if(NOT STATUS EQUAL 0)
  if(EXISTS ${WORK_DIR}/after.txt OR EXISTS ${WORK_DIR}/change.svg)
    message(FATAL_ERROR "a failed run wrote its outputs")
  endif()
  return()
endif()
foreach(written after.txt change.svg)
  if(NOT EXISTS ${WORK_DIR}/${written})
    message(FATAL_ERROR "jwwhost wrote no ${written}")
  endif()
endforeach()

# JWW2SVG: the drawing after, as jww2svg reads it, is the drawing before
# (for a tool that changes nothing).
if(DEFINED JWW2SVG)
  foreach(side drawing after)
    execute_process(COMMAND ${EMULATOR} ${JWW2SVG} ${WORK_DIR}/${side}.txt
        ${WORK_DIR}/${side}.svg RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "jww2svg failed on ${side}.txt")
    endif()
  endforeach()
  file(SHA256 ${WORK_DIR}/drawing.svg before_svg)
  file(SHA256 ${WORK_DIR}/after.svg after_svg)
  if(NOT before_svg STREQUAL after_svg)
    message(FATAL_ERROR "jww2svg draws the drawing after otherwise")
  endif()
endif()

# The table, row by row, against the rules.
string(REGEX MATCHALL "(layer [^\n]*|total )[^\n]*kept [0-9]+  changed [0-9]+  added [0-9]+  removed [0-9]+"
  rows "${out}")
if(NOT rows)
  message(FATAL_ERROR "no table in the output")
endif()
set(failures "")
foreach(row IN LISTS rows)
  if(row MATCHES "^total ")
    set(place total)
    set(kind *)
  elseif(row MATCHES "^layer ([0-9A-F-]+)( \\([^)]*\\))?  ([A-Za-z0-9]+)  ")
    set(place ${CMAKE_MATCH_1})
    set(kind ${CMAKE_MATCH_3})
  else()
    list(APPEND failures "unreadable row: ${row}")
    continue()
  endif()
  string(REGEX MATCH "kept ([0-9]+)  changed ([0-9]+)  added ([0-9]+)  removed ([0-9]+)" _ "${row}")
  set(count_kept ${CMAKE_MATCH_1})
  set(count_changed ${CMAKE_MATCH_2})
  set(count_added ${CMAKE_MATCH_3})
  set(count_removed ${CMAKE_MATCH_4})
  set(matched FALSE)
  foreach(rule IN LISTS EXPECT)
    string(REPLACE " " ";" words "${rule}")
    list(GET words 0 rule_place)
    list(GET words 1 rule_kind)
    if(rule_place STREQUAL "*" AND place STREQUAL "total")
      continue()  # total is checked only by name
    endif()
    if((rule_place STREQUAL "*" OR rule_place STREQUAL place) AND
       (rule_kind STREQUAL "*" OR rule_kind STREQUAL kind))
      set(matched TRUE)
      list(SUBLIST words 2 -1 counts)
      foreach(count IN LISTS counts)
        string(REGEX MATCH "^([a-z]+)=([0-9]+)$" _ "${count}")
        if(NOT "${count_${CMAKE_MATCH_1}}" STREQUAL "${CMAKE_MATCH_2}")
          list(APPEND failures "${row}: not ${count} (rule \"${rule}\")")
        endif()
      endforeach()
      break()
    endif()
  endforeach()
  if(NOT matched AND NOT place STREQUAL "total")
    list(APPEND failures "no rule for: ${row}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "the change is not the one expected:\n  ${text}")
endif()
