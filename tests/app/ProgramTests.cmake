# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program run as a user runs it, with the scripts of tests/app/: its command line
# without a display, and its window on an X server of its own, opened, found by its title, closed as a window
# manager closes it, and the exit code 0. Registered by tests/app/ for the native build and by
# tests/arm64/ for the program built for another Linux architecture, run under the
# toolchain's emulator (qemu-user).

# passplot_emulator_launcher(<variable> <target>): writes a launcher of <target>, a script that
# execs CMAKE_CROSSCOMPILING_EMULATOR on it, and sets <variable> to its path. ctest starts test
# executables through the emulator itself, but the scripts start the programs they are handed:
# through the launcher, the process id and exit code they see are the program's.
function(passplot_emulator_launcher variable target)
  set(launcher ${CMAKE_CURRENT_BINARY_DIR}/${target}-under-emulator)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" emulator)
  file(GENERATE OUTPUT ${launcher}
    CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:${target}>\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  set(${variable} ${launcher} PARENT_SCOPE)
endfunction()

# passplot_program_tests([EMULATED]): registers program_command_line and, where Xvfb,
# xdotool and libxcb are found, program_opens_and_exits_with_0, building the window closer
# (close_window) for it; sets PASSPLOT_PROGRAM_ON_X to whether the second is registered.
# EMULATED: the program and the closer run under the emulator, through launchers, with twice
# the time.
function(passplot_program_tests)
  cmake_parse_arguments(PARSE_ARGV 0 run "EMULATED" "" "")
  set(scripts ${PROJECT_SOURCE_DIR}/tests/app)
  if(run_EMULATED)
    passplot_emulator_launcher(program passplot)
    set(timeout 120)
  else()
    set(program $<TARGET_FILE:passplot>)
    set(timeout 60)
  endif()

  # --help, --version and wrong arguments, answered without a window or a display.
  add_test(NAME program_command_line
    COMMAND bash ${scripts}/command_line_test.sh ${program} ${PROJECT_VERSION})

  find_program(PASSPLOT_XVFB Xvfb)
  find_program(PASSPLOT_XDOTOOL xdotool)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(PASSPLOT_XCB QUIET IMPORTED_TARGET xcb)
  endif()
  if(NOT (PASSPLOT_XVFB AND PASSPLOT_XDOTOOL AND PASSPLOT_XCB_FOUND))
    passplot_left_out(
      "Xvfb, xdotool or libxcb (pkgconf, libxcb1-dev) for ${CMAKE_SYSTEM_PROCESSOR} missing"
      TESTS program_opens_and_exits_with_0)
    set(PASSPLOT_PROGRAM_ON_X OFF PARENT_SCOPE)
    return()
  endif()
  # The window closer is an X client of the program's architecture too.
  add_executable(close_window ${scripts}/close_window.cpp)
  target_link_libraries(close_window PRIVATE PkgConfig::PASSPLOT_XCB passplot_options)
  if(run_EMULATED)
    passplot_emulator_launcher(closer close_window)
  else()
    set(closer $<TARGET_FILE:close_window>)
  endif()
  # On an X server of its own (tests/support/own_display.sh).
  add_test(NAME program_opens_and_exits_with_0
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/own_display.sh
      bash ${scripts}/open_and_close.sh ${program} ${closer})
  set_tests_properties(program_opens_and_exits_with_0 PROPERTIES TIMEOUT ${timeout})
  set(PASSPLOT_PROGRAM_ON_X ON PARENT_SCOPE)
endfunction()
