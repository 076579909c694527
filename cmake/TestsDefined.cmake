# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a build leaves out for want of a tool, and the list of the tests it defines, which the
# test tests_registered_as_defined holds ctest's list to (tests/registered/).

# passplot_left_out(<reason> [TESTS <test>...] [TARGETS <target>...]): the tests or benchmarks
# named cannot be built or run here, because of <reason> ("strace not found"). Under
# PASSPLOT_REQUIRE_ALL_TESTS (the presets' setting) that stops the configuration; otherwise it
# is a status line, and each test named is noted as defined but not registered, so that
# tests_registered_as_defined fails naming it.
function(passplot_left_out reason)
  cmake_parse_arguments(PARSE_ARGV 1 left_out "" "" "TESTS;TARGETS")
  set(what ${left_out_TESTS} ${left_out_TARGETS})
  list(JOIN what ", " what)
  if(PASSPLOT_REQUIRE_ALL_TESTS)
    message(FATAL_ERROR "${reason}: ${what} cannot be built or run here "
      "(bash tools/install-packages.sh test installs what every test needs; "
      "PASSPLOT_REQUIRE_ALL_TESTS=OFF leaves them out)")
  endif()
  message(STATUS "${reason}: ${what} left out")
  foreach(test IN LISTS left_out_TESTS)
    set_property(GLOBAL APPEND PROPERTY PASSPLOT_TESTS_LEFT_OUT "${test}: ${reason}")
  endforeach()
endfunction()

# The tests of <directory> and of every directory below it, appended to <variable>.
function(passplot_collect_tests variable directory)
  get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  set(collected ${${variable}} ${tests})
  foreach(subdirectory IN LISTS subdirectories)
    passplot_collect_tests(collected ${subdirectory})
  endforeach()
  set(${variable} ${collected} PARENT_SCOPE)
endfunction()

# Writes <file>: one line per test that add_test defines in the whole tree, then one per test
# left out, "<test>: <reason>". Call it last, when every folder has been added. Tests that
# gtest_discover_tests finds at run time are not in it (ctest lists them).
function(passplot_write_defined_tests file)
  set(tests "")
  passplot_collect_tests(tests ${PROJECT_SOURCE_DIR})
  get_property(left_out GLOBAL PROPERTY PASSPLOT_TESTS_LEFT_OUT)
  list(JOIN tests "\n" defined)
  list(JOIN left_out "\n" missing)
  file(WRITE ${file} "${defined}\n${missing}\n")
  list(LENGTH tests count)
  if(PASSPLOT_REQUIRE_ALL_TESTS)
    message(STATUS "${count} tests defined by name, each with the tools it needs")
  else()
    list(LENGTH left_out left_out_count)
    message(STATUS "${count} tests defined by name, ${left_out_count} left out")
  endif()
endfunction()
