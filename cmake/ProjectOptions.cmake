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
