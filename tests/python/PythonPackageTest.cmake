# Run with cmake -P: builds the jwwgaibu wheel, installs it into a fresh
# virtual environment (from the file, offline) and runs the package's pytest
# tests with that environment's Python, outside the source tree, so that the
# package comes from the environment.
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR PYTHON)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PythonPackageTest.cmake needs -D${var}=...")
  endif()
endforeach()
if(SANITIZE)
  # Python would have to load the sanitizer runtime before anything else.
  message("SKIPPED: the Python package is not tested in a sanitizer build "
    "(the sanitizer runtime is not preloaded into Python); the C test runs "
    "the interface under the sanitizers")
  return()
endif()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc})")
  endif()
endfunction()

run("building the wheel"
    ${CMAKE_COMMAND} --build ${BUILD_DIR} --target python-wheel)
file(GLOB wheel ${BUILD_DIR}/python/dist/jwwgaibu-*.whl)
list(LENGTH wheel wheels)
if(NOT wheels EQUAL 1)
  message(FATAL_ERROR "expected one wheel in ${BUILD_DIR}/python/dist: ${wheel}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(venv ${WORK_DIR}/venv)
# pytest is Debian's (python3-pytest), seen through the system's packages.
run("making the virtual environment"
    ${PYTHON} -m venv --system-site-packages ${venv})
run("installing the wheel"
    ${venv}/bin/python -m pip install --no-index --no-deps
      --disable-pip-version-check ${wheel})
run("the package's tests"
    ${CMAKE_COMMAND} -E env
      JWW_WHEEL=${wheel}
      JWW_CXX_EXAMPLES=${BUILD_DIR}/examples
      JWW_SAMPLE=${SOURCE_DIR}/examples/sample/JWC_TEMP.TXT
      PYTHONDONTWRITEBYTECODE=1
    ${venv}/bin/python -m pytest -q -p no:cacheprovider
      --rootdir ${WORK_DIR} ${SOURCE_DIR}/python/tests)
