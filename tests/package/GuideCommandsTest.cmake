# Run with cmake -P: the library's install commands exactly as the README and
# the guides show them, on a fresh copy of the sources. Runs
# examples/build-tools.sh (which they quote) with HOME in a scratch folder:
# the libraries for Linux and for Windows installed into their prefixes, and
# tools on the data interface and the picture library built through the
# CMake package and through pkg-config, run on the sample (the Windows ones
# under Wine). Then examples/install-deb.sh, with an apt-get that unpacks
# the .deb into a scratch root instead of installing it.
foreach(var SOURCE_DIR WORK_DIR CHECKER WINE_PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GuideCommandsTest.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Consumers.cmake)

foreach(program bash x86_64-w64-mingw32-g++ wine pkg-config dpkg-deb)
  find_program(found_${program} ${program})
  if(NOT found_${program})
    message(STATUS "skipped: ${program} is not installed")
    return()
  endif()
endforeach()

# A fresh clone: the sources without any build folder.
set(src ${WORK_DIR}/t318)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${src} ${home})
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry ${entries})
  if(NOT entry MATCHES "^(build.*|out|\\.git|\\.cache)$")
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${src})
  endif()
endforeach()

# The Wine prefix outlives the test, as a tool writer's ~/.wine does: made
# once, not on every run.
set(env ${CMAKE_COMMAND} -E env HOME=${home} WINEPREFIX=${WINE_PREFIX}
  WINEDEBUG=-all CMAKE_BUILD_PARALLEL_LEVEL=4
  --unset=PKG_CONFIG_PATH --unset=PKG_CONFIG_LIBDIR --unset=CMAKE_PREFIX_PATH
  --unset=CXX --unset=CXXFLAGS --unset=LDFLAGS)

function(run_script script)
  get_filename_component(log ${script} NAME_WE)
  set(log ${WORK_DIR}/${log}.log)
  execute_process(COMMAND ${env} ${ARGN} bash ${script}
    WORKING_DIRECTORY ${src} RESULT_VARIABLE rc
    OUTPUT_FILE ${log} ERROR_FILE ${log})
  file(READ ${log} out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${script}: ok")
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run_script(examples/build-tools.sh)

# The grid tool's command file, from the Linux and the Windows program.
foreach(tool_dir tool tool-windows)
  run("check ${tool_dir}/JWC_TEMP_OUT.TXT" ${CHECKER} grid
      ${home}/${tool_dir}/JWC_TEMP.TXT ${home}/${tool_dir}/JWC_TEMP_OUT.TXT
      4 3 10)
endforeach()
# The Python tool from the wheel and the C tool from the installed C
# interface moved the same layer: the same command file.
file(READ ${home}/tool-python/JWC_TEMP_OUT.TXT python_out HEX)
file(READ ${home}/tool-python/JWC_TEMP_C.TXT c_out HEX)
if(python_out STREQUAL "" OR NOT python_out STREQUAL c_out)
  message(FATAL_ERROR "move_layer.py and move_layer.c wrote different files")
endif()
# jww2svg, through the package and through pkg-config, for Linux and for
# Windows: the same picture, with the sample's Japanese group names in it.
file(READ ${home}/tool/sample.svg linux_svg)
if(NOT linux_svg MATCHES "<g id=\"group-0\" inkscape:groupmode=\"layer\"")
  message(FATAL_ERROR "jww2svg wrote no layers:\n${linux_svg}")
endif()
foreach(svg tool/sample-pc.svg tool-windows/sample.svg
    tool-windows/sample-pc.svg)
  file(READ ${home}/${svg} other)
  if(NOT other STREQUAL linux_svg)
    message(FATAL_ERROR "${svg} differs from tool/sample.svg")
  endif()
endforeach()

# The .deb command: apt-get unpacks into a scratch root, where the tool's
# CMake finds the package as it would under /usr.
set(fake_bin ${WORK_DIR}/fake-bin)
set(root ${WORK_DIR}/deb-root)
file(WRITE ${fake_bin}/apt-get "#!/bin/sh
# apt-get install -y FILE.deb, as dpkg -x into a scratch root
test \"$1 $2\" = 'install -y' && test -f \"$3\" && exec dpkg-deb -x \"$3\" '${root}'
echo \"unexpected: apt-get $*\" >&2
exit 1
")
file(CHMOD ${fake_bin}/apt-get PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
run_script(examples/install-deb.sh "PATH=${fake_bin}:$ENV{PATH}"
  CMAKE_PREFIX_PATH=${root}/usr)
if(NOT last_output MATCHES "配置図")
  message(FATAL_ERROR
          "layer_table from the .deb printed no group names:\n${last_output}")
endif()
