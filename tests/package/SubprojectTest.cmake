# Run with cmake -P: configures a parent project that takes t318 in with
# add_subdirectory. The library must be there under its package name, while
# t318's tests, benchmarks and packaging stay out of the parent's build.
foreach(var SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "SubprojectTest.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Consumers.cmake)

set(parent ${WORK_DIR}/parent)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${parent})
file(WRITE ${parent}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(parent LANGUAGES CXX)
set(T318_BUILD_GUI OFF)
add_subdirectory(\"${SOURCE_DIR}\" t318)
add_executable(tool \"${SOURCE_DIR}/examples/reemit_tool/main.cpp\")
target_link_libraries(tool PRIVATE JwwGaibu::JwwGaibu)
foreach(unwanted helpers_test gen_temp_file)
  if(TARGET \${unwanted})
    message(FATAL_ERROR \"t318's \${unwanted} is built in the parent\")
  endif()
endforeach()
")
run("configure the parent project"
    ${CMAKE_COMMAND} -S ${parent} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(EXISTS ${WORK_DIR}/build/CPackConfig.cmake)
  message(FATAL_ERROR "t318 set up CPack in the parent's build")
endif()
