# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for the tests: the installed package, or, with PASSPLOT_GTEST_FROM_SOURCE (the
# default when cross-compiling), built here from PASSPLOT_GTEST_SOURCE_DIR
# (cmake/ProjectOptions.cmake). Either way the tests link GTest::gtest_main, and CMake's own
# GoogleTest module is included, so gtest_discover_tests() is defined. Read once: a second
# include would add GoogleTest's folder twice. (Named apart from CMake's module, which this
# folder, on CMAKE_MODULE_PATH, would otherwise shadow.)
include_guard(GLOBAL)

if(PASSPLOT_GTEST_FROM_SOURCE)
  if(NOT EXISTS ${PASSPLOT_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR
      "PASSPLOT_GTEST_FROM_SOURCE: no GoogleTest sources in ${PASSPLOT_GTEST_SOURCE_DIR} "
      "(Debian: apt-get install googletest, or set PASSPLOT_GTEST_SOURCE_DIR)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # SYSTEM: its headers are included with -isystem, outside our warnings. GoogleTest 1.11 and
  # later define GTest::gtest_main themselves.
  add_subdirectory(${PASSPLOT_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/_deps/googletest
    EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

include(GoogleTest)
