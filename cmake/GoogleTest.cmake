# GoogleTest for the tests: the installed package, or, when cross-compiling (no package exists
# for the target), built here from the sources that Debian's googletest package installs.
#
# Either way the tests link GTest::gtest_main.

option(PASSPLOT_GTEST_FROM_SOURCE "Build GoogleTest from its sources instead of finding it"
  ${CMAKE_CROSSCOMPILING})
set(PASSPLOT_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest's sources, for PASSPLOT_GTEST_FROM_SOURCE")

if(PASSPLOT_GTEST_FROM_SOURCE)
  if(NOT EXISTS ${PASSPLOT_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR
      "PASSPLOT_GTEST_FROM_SOURCE: no GoogleTest sources in ${PASSPLOT_GTEST_SOURCE_DIR} "
      "(Debian: apt-get install googletest, or set PASSPLOT_GTEST_SOURCE_DIR)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # SYSTEM: its headers are included with -isystem, outside our warnings.
  add_subdirectory(${PASSPLOT_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/_deps/googletest
    EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest 1.11 and later define the namespaced names themselves.
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
