# Run by CTest (see VelkSuiteTests.cmake): lists the suites of
# velk_suites_program and adds one test per suite.
get_filename_component(velk_suites_name "${velk_suites_program}" NAME)
if(NOT EXISTS "${velk_suites_program}")
  add_test(${velk_suites_name}_NOT_BUILT ${velk_suites_name}_NOT_BUILT)
  return()
endif()
execute_process(COMMAND "${velk_suites_program}" --gtest_list_tests
  WORKING_DIRECTORY "${velk_suites_directory}"
  OUTPUT_VARIABLE velk_suites_output RESULT_VARIABLE velk_suites_result TIMEOUT 120)
if(NOT velk_suites_result EQUAL 0)
  message(FATAL_ERROR "${velk_suites_program} --gtest_list_tests failed (${velk_suites_result}):\n${velk_suites_output}")
endif()
# A suite's line starts in the first column and ends its name with a dot
# ("Suite.", "Prefix/Suite.", "Suite/0.  # TypeParam = ..."); the tests'
# lines are indented.
string(REGEX MATCHALL "\n[^ \n]+\\.[ \n]" velk_suites_lines "\n${velk_suites_output}\n")
foreach(velk_suites_line IN LISTS velk_suites_lines)
  string(REGEX REPLACE "^\n(.*)\\.[ \n]$" "\\1" velk_suite "${velk_suites_line}")
  # Two programs may hold suites of one name: the entry names its program.
  set(velk_suite_test "${velk_suites_name}:${velk_suite}")
  add_test("${velk_suite_test}" "${velk_suites_program}" "--gtest_filter=${velk_suite}.*")
  set_tests_properties("${velk_suite_test}" PROPERTIES
    WORKING_DIRECTORY "${velk_suites_directory}" ${velk_suites_properties})
endforeach()
