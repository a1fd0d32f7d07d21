# zelto_unit_tests(<unit> SOURCES <file>... LIBRARIES <target>...)
#
# Declares the GoogleTest program of a portable unit once.  The native build
# makes <unit>_tests, run under AddressSanitizer and UBSan as the CTest entry
# native.<unit>; the Win32 build makes the same sources into
# <unit>_tests_win32.exe, the 32-bit code that ships, run under Wine as the
# CTest entry win32.<unit> (one entry per program, with the Wine test settings
# of tests/win32/CMakeLists.txt).
#
# The program finds the repository's sample files through ZELTO_SAMPLES_DIR,
# a path as that program sees it: a Unix path natively, a Z: drive path under
# Wine (Wine maps drive Z: to the root of the file system).
function(zelto_unit_tests unit)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  if(ZELTO_WIN32)
    set(target ${unit}_tests_win32)
    set(samples "Z:${CMAKE_SOURCE_DIR}/samples")
    set(gtest gtest_main)
  else()
    set(target ${unit}_tests)
    set(samples "${CMAKE_SOURCE_DIR}/samples")
    set(gtest GTest::gtest_main)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  # tests/support: the test adapter over the test host's record store.
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE ZELTO_SAMPLES_DIR="${samples}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} ${gtest})
  if(ZELTO_WIN32)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZELTO_BIN_DIR})
    add_test(NAME win32.${unit} COMMAND ${target})
    zelto_wine_test(win32.${unit})
  else()
    add_test(NAME native.${unit} COMMAND ${target})
    set_tests_properties(native.${unit} PROPERTIES TIMEOUT 120)
  endif()
endfunction()
