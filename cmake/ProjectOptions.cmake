# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every option of the project, and the INTERFACE targets that carry the compiler flags.
# CMakePresets.json names the combinations that are built.

option(PASSPLOT_APP "Build the window (needs Qt 6 Widgets)" ON)
option(PASSPLOT_TESTS "Build the tests" ON)
option(PASSPLOT_BENCH "Build passplot_bench when Google Benchmark is found" ON)
# A test or benchmark that cannot be built or run for want of a tool stops the configuration
# (the presets: CMakePresets.json), instead of a status line (cmake/TestsDefined.cmake).
option(PASSPLOT_REQUIRE_ALL_TESTS "Stop when a test or benchmark cannot be built or run here" OFF)
option(PASSPLOT_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(PASSPLOT_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# No GoogleTest package exists for a cross build's target, so there it is built from its
# sources (cmake/UseGoogleTest.cmake), by default those that Debian's googletest package installs.
option(PASSPLOT_GTEST_FROM_SOURCE "Build GoogleTest from its sources instead of finding it"
  ${CMAKE_CROSSCOMPILING})
set(PASSPLOT_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest's sources (1.12 or later), for PASSPLOT_GTEST_FROM_SOURCE")

# A compiler cache: every C and C++ compile goes through Debian's ccache when it is installed,
# its cache kept with the project's others in ${XDG_CACHE_HOME:-~/.cache}/passplot/ccache, so
# that a new clone, a preset built again and the Debian 13 root compile only what changed.
# Paths under the source folder are hashed relative to it, so that clones in other folders
# share the cache. CCACHE_DISABLE=1 compiles without it (tools/check-reproducible.sh's second
# build does, so that it owes nothing to the first).
option(PASSPLOT_CCACHE "Compile through ccache when it is installed" ON)
find_program(PASSPLOT_CCACHE_PROGRAM ccache)
if(PASSPLOT_CCACHE AND PASSPLOT_CCACHE_PROGRAM AND NOT EMSCRIPTEN)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(passplot_ccache_dir $ENV{XDG_CACHE_HOME}/passplot/ccache)
  else()
    set(passplot_ccache_dir $ENV{HOME}/.cache/passplot/ccache)
  endif()
  foreach(language C CXX)
    if(NOT CMAKE_${language}_COMPILER_LAUNCHER)
      set(CMAKE_${language}_COMPILER_LAUNCHER env CCACHE_DIR=${passplot_ccache_dir}
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${PASSPLOT_CCACHE_PROGRAM})
    endif()
  endforeach()
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Warnings, and floating point exactly as written: no contraction of a*b+c into a fused
# multiply-add, never -ffast-math.
add_library(passplot_options INTERFACE)
target_compile_options(passplot_options INTERFACE
  -Wall -Wextra -Wpedantic
  -ffp-contract=off)

add_library(passplot_sanitizers INTERFACE)
if(PASSPLOT_SANITIZE)
  target_compile_options(passplot_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(passplot_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
# Fuzzing: libFuzzer's coverage instrumentation on everything built (the core above all), with
# both sanitizers, so that a fault is a crash the fuzzer reports. The fuzzers themselves add
# -fsanitize=fuzzer when they link (fuzz/CMakeLists.txt).
if(PASSPLOT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR
      "PASSPLOT_FUZZ needs clang with libFuzzer: use the fuzz preset (cmake --preset fuzz), "
      "or configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  target_compile_options(passplot_sanitizers INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(passplot_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
target_link_libraries(passplot_options INTERFACE passplot_sanitizers)
