# Registers one CTest entry per GoogleTest suite of a test program, named
# <program>:<suite> and run with --gtest_filter=<suite>.*; the suites are
# listed when CTest starts, as gtest_discover_tests' PRE_TEST mode lists
# tests. One process per suite, not per test: a sanitized program costs a
# fifth of a second to start before it runs anything. A failure still names
# its test in GoogleTest's own output.
#
#   velk_add_suite_tests(<target> WORKING_DIRECTORY <dir> [PROPERTIES <name> <value>...])
function(velk_add_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "PROPERTIES")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(velk_suites_program [==[$<TARGET_FILE:${target}>]==])
set(velk_suites_directory [==[${arg_WORKING_DIRECTORY}]==])
set(velk_suites_properties [==[${arg_PROPERTIES}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/VelkSuiteTestsAdd.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
