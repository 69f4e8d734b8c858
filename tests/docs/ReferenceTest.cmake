# Run with cmake -P: makes the reference with Doxygen, whose configuration
# turns every warning into a failure, so an undocumented public name or a
# broken reference comment fails this test. Then every function that the
# libraries LIBRARIES (a list of archives, read with NM) define in their
# public namespaces, in TJGdata or as a free function must be in the
# reference (its XML index under DOCS_OUTPUT): Doxygen says nothing of a
# function it leaves out, as it does with the members of a namespace that
# has no documentation of its own.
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
if(NOT LIBRARIES)
  return()
endif()

# Each compound of the index ("jwwpicture", "TJGdata", "MyFunc.h", ...) with
# the names of its members.
file(READ ${DOCS_OUTPUT}/xml/index.xml index)
string(REGEX MATCHALL "<compound [^>]*>[^<]*<name>[^<]*</name>([^c]|c[^o]|co[^m])*"
       compounds "${index}")
set(documented "")
foreach(compound IN LISTS compounds)
  string(REGEX MATCH "<name>([^<]*)</name>" _ "${compound}")
  set(scope ${CMAKE_MATCH_1})
  if(compound MATCHES "kind=\"file\"")
    set(scope "")  # a free function of a header
  endif()
  string(REGEX MATCHALL "<member [^>]*kind=\"function\"[^>]*><name>[^<]*</name>"
         members "${compound}")
  foreach(member IN LISTS members)
    string(REGEX MATCH "<name>([^<]*)</name>" _ "${member}")
    if(scope)
      list(APPEND documented "${scope}::${CMAKE_MATCH_1}")
    else()
      list(APPEND documented "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()

set(missing "")
set(checked 0)
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${NM} -C --defined-only -g ${library}
    RESULT_VARIABLE rc OUTPUT_VARIABLE symbols ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} ${library} failed (${rc}): ${err}")
  endif()
  string(REPLACE "\n" ";" symbols "${symbols}")
  foreach(line IN LISTS symbols)
    # Functions of the code: "T" (and "W" for inline ones made out of line).
    if(NOT line MATCHES "^[0-9a-f]+ ([TW]) ([A-Za-z_][A-Za-z0-9_:]*)\\(")
      continue()
    endif()
    set(weak ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    # What the compiler makes of a struct itself (a weak constructor or
    # destructor) is no function of the library's.
    string(REPLACE "::" ";" parts "${name}")
    list(LENGTH parts depth)
    if(weak STREQUAL "W" AND depth GREATER 1)
      list(GET parts -1 last)
      list(GET parts -2 owner)
      string(REPLACE "~" "" last "${last}")
      if(last STREQUAL owner)
        continue()
      endif()
    endif()
    # TJGdata's nested classes are its own, private (the reader).
    if(name MATCHES "(^|::)(detail|std|t318|testing)::" OR
       name MATCHES "^TJGdata::[A-Za-z0-9_]+::" OR
       name MATCHES "^(std|t318|__)" OR name MATCHES "operator" OR
       NOT name MATCHES "^(jwwgaibu::|jwwpicture::|TJGdata::|[A-Z][A-Za-z0-9]*$)")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    list(FIND documented "${name}" at)
    if(at EQUAL -1)
      list(APPEND missing ${name})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES missing)
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "functions the libraries define that the reference "
          "leaves out:\n  ${missing}")
endif()
message(STATUS "${checked} functions of the libraries, each in the reference")
