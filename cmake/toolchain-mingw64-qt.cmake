# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling the whole program, window included, for 64-bit Windows: the MinGW-w64
# toolchain (toolchain-mingw64.cmake) and the static Qt for Windows that
# tools/build-qt-windows.sh builds from Debian's qt6-base source into
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/passplot/qt-<version>-mingw64
#
# where <version> is that of the installed host Qt (qt6-base-dev-tools), whose moc, rcc and uic
# the build runs. PASSPLOT_QT_WINDOWS_DIR names another folder.
#
#   tools/build-qt-windows.sh
#   cmake --preset windows && cmake --build --preset windows && ctest --preset windows

include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw64.cmake)

if(NOT PASSPLOT_QT_WINDOWS_DIR)
  execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev-tools
    OUTPUT_VARIABLE passplot_host_qt_version RESULT_VARIABLE passplot_dpkg_result ERROR_QUIET)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(passplot_cache $ENV{XDG_CACHE_HOME})
  else()
    set(passplot_cache $ENV{HOME}/.cache)
  endif()
  if(NOT passplot_dpkg_result EQUAL 0 OR passplot_host_qt_version STREQUAL "")
    message(FATAL_ERROR "The host Qt tools are not installed (package qt6-base-dev-tools)")
  endif()
  set(PASSPLOT_QT_WINDOWS_DIR ${passplot_cache}/passplot/qt-${passplot_host_qt_version}-mingw64
    CACHE PATH "Qt for Windows built by tools/build-qt-windows.sh")
endif()
if(NOT EXISTS ${PASSPLOT_QT_WINDOWS_DIR}/.passplot-complete)
  message(FATAL_ERROR
    "No Qt for Windows in ${PASSPLOT_QT_WINDOWS_DIR}: build it with tools/build-qt-windows.sh")
endif()

# Qt's packages are searched in its folder as in the MinGW sysroot; the tools that run during
# the build come from the host Qt.
list(APPEND CMAKE_FIND_ROOT_PATH ${PASSPLOT_QT_WINDOWS_DIR})
list(APPEND CMAKE_PREFIX_PATH ${PASSPLOT_QT_WINDOWS_DIR})
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host Qt whose tools the build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake
  CACHE PATH "CMake packages of the host Qt")
