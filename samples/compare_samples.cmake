# cmake -DGENERATOR=... -DOUTPUT_DIR=... -DCOMMITTED_DIR=... -P compare_samples.cmake
# Runs the sample generator into OUTPUT_DIR and fails unless it writes exactly
# the committed .zdoc files, byte for byte.
foreach(var GENERATOR OUTPUT_DIR COMMITTED_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compare_samples.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "generate_samples failed (${result})")
endif()

file(GLOB generated RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*.zdoc")
file(GLOB committed RELATIVE "${COMMITTED_DIR}" "${COMMITTED_DIR}/*.zdoc")
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "generated files [${generated}] differ from committed files [${committed}]")
endif()
if(generated STREQUAL "")
  message(FATAL_ERROR "the generator wrote no .zdoc file")
endif()

set(stale "")
foreach(name IN LISTS generated)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT_DIR}/${name}" "${COMMITTED_DIR}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "out of date: ${stale}; regenerate with: generate_samples ${COMMITTED_DIR}\n"
                      "(then review the diff and commit the files)")
endif()
message(STATUS "samples up to date: ${generated}")
