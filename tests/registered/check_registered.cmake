# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -D CTEST=... -D BUILD_DIR=... -D DEFINED=... -P check_registered.cmake
#
# Every test of DEFINED (written at configure time by passplot_write_defined_tests: one name a
# line, or "<name>: <reason>" for a test left out for want of a tool) is one that ctest lists
# for BUILD_DIR, and no test program that gtest_discover_tests reads went missing (its
# placeholder "<target>_NOT_BUILT"). Fails naming each test missing, with its reason.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} -N
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${result}): ${errors}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${output}")
list(TRANSFORM lines REPLACE "^Test +#[0-9]+: " "" OUTPUT_VARIABLE registered)

file(STRINGS ${DEFINED} defined)
set(missing "")
foreach(entry IN LISTS defined)
  string(REGEX REPLACE ":.*" "" name "${entry}")
  if(NOT name IN_LIST registered)
    list(APPEND missing "${entry}")
  endif()
endforeach()
foreach(name IN LISTS registered)
  if(name MATCHES "_NOT_BUILT$")
    list(APPEND missing "${name}: its test program was not built")
  endif()
endforeach()

list(LENGTH registered registered_count)
list(LENGTH defined defined_count)
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "ctest lists ${registered_count} tests; defined but not registered:\n"
    "  ${missing}")
endif()
message(STATUS "ctest lists ${registered_count} tests, every one of the ${defined_count} "
  "defined by name among them")
