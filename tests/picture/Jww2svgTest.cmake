# Run with cmake -P: jww2svg as its users meet it, in a fresh WORK_DIR (under
# EMULATOR when one is given): bad arguments give the usage and status 2,
# naming the argument; --help the usage on standard output; an unreadable
# file or one that is no temp file (a PNG, a system text file, an empty
# file) a message, status 1 and no output file (an older one stays as it
# was); a cut temp file is drawn with a warning naming its last line, an
# empty choice with a warning; a whole one the SVG without a word, to a file
# or to standard output, and no temporary file left behind.
cmake_policy(SET CMP0054 NEW)  # quoted texts are texts in if()
foreach(var TOOL SAMPLE PNG WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Jww2svgTest.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY_FILE ${SAMPLE} ${WORK_DIR}/JWC_TEMP.TXT)

# Runs the tool with the arguments; sets rc, out and err.
function(jww2svg)
  execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGN}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  set(rc "${result}" PARENT_SCOPE)
  set(out "${output}" PARENT_SCOPE)
  set(err "${error}" PARENT_SCOPE)
endfunction()

function(expect_status args status message_pattern)
  jww2svg(${args})
  if(NOT rc EQUAL ${status})
    message(FATAL_ERROR "jww2svg ${args}: status ${rc}, not ${status}\n${err}")
  endif()
  if(NOT err MATCHES "${message_pattern}")
    message(FATAL_ERROR "jww2svg ${args}: stderr lacks '${message_pattern}':\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_no_leftovers)
  file(GLOB left ${WORK_DIR}/*.tmp-*)
  if(left)
    message(FATAL_ERROR "temporary files left behind: ${left}")
  endif()
endfunction()

# Bad arguments, each named.
foreach(case
    "--colour;1;JWC_TEMP.TXT;a.svg|unknown option \"--colour\""
    "--group;G;JWC_TEMP.TXT;a.svg|--group takes one hexadecimal digit, not \"G\""
    "--layer|--layer needs a value"
    "JWC_TEMP.TXT|not 1 file name")
  string(REPLACE "|" ";" case "${case}")
  list(POP_BACK case named)
  expect_status("${case}" 2 "${named}")
endforeach()
foreach(args
    ""
    "JWC_TEMP.TXT"
    "JWC_TEMP.TXT;a.svg;b.svg"
    "--group;G;JWC_TEMP.TXT;a.svg"
    "--group;12;JWC_TEMP.TXT;a.svg"
    "--layer;4;JWC_TEMP.TXT;a.svg"
    "--layer;4G;JWC_TEMP.TXT;a.svg"
    "--layer"
    "--colour;1;JWC_TEMP.TXT;a.svg"
    "--scale"
    "--scale;100;JWC_TEMP.TXT;a.svg"
    "--scale;2:100;JWC_TEMP.TXT;a.svg"
    "--scale;1:0;JWC_TEMP.TXT;a.svg"
    "--scale;1:-5;JWC_TEMP.TXT;a.svg"
    "--scale;1:5x;JWC_TEMP.TXT;a.svg")
  expect_status("${args}" 2 "usage: jww2svg")
endforeach()
if(EXISTS ${WORK_DIR}/a.svg)
  message(FATAL_ERROR "bad arguments wrote a.svg")
endif()

# The usage when asked for: on standard output, status 0.
foreach(help --help -h)
  jww2svg(${help})
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: jww2svg" OR NOT err STREQUAL "")
    message(FATAL_ERROR "jww2svg ${help}: status ${rc}\n${out}\n${err}")
  endif()
endforeach()

# Files that are no temp files: refused with the reason, nothing written.
file(COPY_FILE ${PNG} ${WORK_DIR}/picture.png)
file(WRITE ${WORK_DIR}/passwd
  "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/bin/sh\n")
file(WRITE ${WORK_DIR}/empty.txt "")
foreach(case
    "picture.png|is not a temp file: it holds NUL bytes"
    "passwd|is not a temp file: no line is a header line; no rule took line 1, which starts with \"root:x:0:0"
    "empty.txt|is not a temp file: it holds no line to read")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 input)
  list(GET case 1 reason)
  expect_status("${input};new.svg" 1 "${reason}")
  if(EXISTS ${WORK_DIR}/new.svg)
    message(FATAL_ERROR "${input} wrote new.svg")
  endif()
endforeach()

# The sample cut inside its last line: drawn, with a warning that names it.
# CMake's strings do not keep the code page's bytes: the host's tools cut.
file(SIZE ${SAMPLE} sample_bytes)
math(EXPR cut_bytes "${sample_bytes} - 2")  # without the last CR LF
execute_process(COMMAND head -c ${cut_bytes} ${SAMPLE}
  OUTPUT_FILE ${WORK_DIR}/cut.txt)
execute_process(COMMAND wc -l INPUT_FILE ${SAMPLE}
  OUTPUT_VARIABLE last_line OUTPUT_STRIP_TRAILING_WHITESPACE)
expect_status("cut.txt;cut.svg" 0
  "warning: cut.txt may be cut: the last line \\(${last_line}\\) ends without a line break")
if(NOT EXISTS ${WORK_DIR}/cut.svg)
  message(FATAL_ERROR "the cut sample was not drawn")
endif()

# A choice of layers that holds nothing: drawn, with a warning.
expect_status("--group;5;JWC_TEMP.TXT;empty.svg" 0 "the chosen layers hold no entity")

# "--" ends the options: a file may begin with a dash.
file(COPY_FILE ${SAMPLE} ${WORK_DIR}/-dash.txt)
expect_status("--;-dash.txt;dash.svg" 0 "")
if(NOT EXISTS ${WORK_DIR}/dash.svg)
  message(FATAL_ERROR "-- did not end the options")
endif()

# The whole sample: no word on standard error.
expect_status("JWC_TEMP.TXT;whole.svg" 0 "")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the whole sample gave a message:\n${err}")
endif()

# Unreadable input: no new file, and an older one untouched.
file(WRITE ${WORK_DIR}/old.svg "older")
foreach(input missing.txt .)
  expect_status("${input};new.svg" 1 "cannot read")
  expect_status("${input};old.svg" 1 "cannot read")
endforeach()
file(READ ${WORK_DIR}/old.svg older)
if(EXISTS ${WORK_DIR}/new.svg OR NOT older STREQUAL "older")
  message(FATAL_ERROR "unreadable input changed the output files")
endif()
# An output folder that does not exist.
expect_status("JWC_TEMP.TXT;no-such-folder/out.svg" 1 "cannot write")
expect_no_leftovers()

# Every layer, to a file.
expect_status("JWC_TEMP.TXT;all.svg" 0 "")
file(READ ${WORK_DIR}/all.svg svg)
foreach(expected "^<\\?xml" "<g id=\"group-0\"" "<g id=\"layer-0-4\""
    "class=\"dim\"" "</svg>\n$")
  if(NOT svg MATCHES "${expected}")
    message(FATAL_ERROR "all.svg lacks ${expected}")
  endif()
endforeach()
# One group and one layer of another, to standard output: the same bytes as
# the file of the same choice.
expect_status("--layer;0e;--group;9;JWC_TEMP.TXT;-" 0 "")
set(stdout_svg "${out}")
expect_status("--layer;0E;--group;9;JWC_TEMP.TXT;some.svg" 0 "")
file(READ ${WORK_DIR}/some.svg some)
if(NOT stdout_svg STREQUAL some)
  message(FATAL_ERROR "standard output differs from the file")
endif()
if(some MATCHES "id=\"layer-0-4\"|id=\"group-1\"" OR
   NOT some MATCHES "id=\"layer-0-E\"" OR NOT some MATCHES "id=\"group-9\"")
  message(FATAL_ERROR "some.svg holds other layers than those chosen")
endif()
expect_no_leftovers()

# The paper: a scale of one's own, everything black.
expect_status("--scale;1:50;--mono;--group;0;JWC_TEMP.TXT;paper.svg" 0 "")
file(READ ${WORK_DIR}/paper.svg paper)
if(NOT paper MATCHES "on paper at 1:50," OR
   NOT paper MATCHES " width=\"[0-9.]+mm\"")
  message(FATAL_ERROR "paper.svg is not at 1:50 in millimetres")
endif()
string(REGEX MATCHALL "#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]"
       colours "${paper}")
list(REMOVE_DUPLICATES colours)
list(SORT colours)
if(NOT colours STREQUAL "#000000;#FFFFFF")
  message(FATAL_ERROR "--mono drew in ${colours}")
endif()

# A write that fails half way (a limit on the file size, as a full disk):
# status 1, no output file and no temporary file left.
if(DEFINED SIZE_LIMIT)
  execute_process(COMMAND bash ${SIZE_LIMIT} 16384 ${EMULATOR} ${TOOL}
      JWC_TEMP.TXT limited.svg
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot write")
    message(FATAL_ERROR "jww2svg under a size limit: status ${rc}\n${err}")
  endif()
  if(EXISTS ${WORK_DIR}/limited.svg)
    message(FATAL_ERROR "jww2svg left limited.svg after a failed write")
  endif()
  expect_no_leftovers()
endif()
message(STATUS "jww2svg: statuses, output and leftovers as expected")
