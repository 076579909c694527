# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What makes two builds of one commit byte-identical, wherever and whenever they are made:
# - PASSPLOT_SOURCE_DATE_EPOCH, the one time a build may write (the Debian package's file
#   times, the manual page's date): SOURCE_DATE_EPOCH from the environment, else the last
#   commit's time, else (a source archive without git) the newest release's day in
#   CHANGELOG.md;
# - no build folder in a binary: __FILE__ and debug information name files relative to the
#   source and build folders;
# - installed folders rwxr-xr-x, whatever the umask.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(PASSPLOT_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE PASSPLOT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
    # A new commit configures again, so that the time follows it.
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse
      --path-format=absolute --git-path logs/HEAD
      OUTPUT_VARIABLE passplot_git_head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(passplot_git_head_log AND EXISTS ${passplot_git_head_log})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${passplot_git_head_log})
    endif()
  endif()
  if(NOT PASSPLOT_SOURCE_DATE_EPOCH)
    list(GET PASSPLOT_RELEASES 0 passplot_newest)
    execute_process(COMMAND date -u -d "${PASSPLOT_RELEASE_${passplot_newest}_DATE}" +%s
      OUTPUT_VARIABLE PASSPLOT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
if(NOT PASSPLOT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970: '${PASSPLOT_SOURCE_DATE_EPOCH}'")
endif()

# Release binaries are the ones handed out; the other builds keep absolute paths for the
# debugger and the sanitizers' reports.
target_compile_options(passplot_options INTERFACE
  "$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# A Windows program's link writes its time into the program (the PE header's and the export
# table's time stamps) unless SOURCE_DATE_EPOCH gives another: every link gets the commit's
# time, so that any build of a commit has the release's bytes.
if(WIN32)
  set(CMAKE_CXX_LINKER_LAUNCHER
    ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PASSPLOT_SOURCE_DATE_EPOCH})
endif()
