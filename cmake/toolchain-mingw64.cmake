# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64);
# the "mingw" preset uses it, for the core and its tests in build-mingw/:
#
#   cmake --workflow --preset mingw
#
# The core's arithmetic, MPFR with GMP, is the static build of tools/build-mpfr.sh mingw64
# (cmake/FindMPFR.cmake finds it in the cache). The executables are linked
# statically, so they run without the compiler's DLLs beside them. When wine64 is installed
# (package wine64), ctest runs the tests under it, each on an X server and in a wine prefix of
# its own, copied from a template prefix in the build folder (tests/windows/wine_qt_env.sh).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PASSPLOT_MINGW_TRIPLET x86_64-w64-mingw32)

# The posix variant has std::thread and std::mutex on winpthreads; the win32 one lacks them.
find_program(CMAKE_C_COMPILER NAMES ${PASSPLOT_MINGW_TRIPLET}-gcc-posix ${PASSPLOT_MINGW_TRIPLET}-gcc
  REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${PASSPLOT_MINGW_TRIPLET}-g++-posix ${PASSPLOT_MINGW_TRIPLET}-g++
  REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${PASSPLOT_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PASSPLOT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthreads linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian's wine64 package puts its loader in /usr/lib/wine; the wine package adds /usr/bin/wine.
find_program(PASSPLOT_WINE NAMES wine64 wine HINTS /usr/lib/wine
  DOC "wine loader that ctest runs the Windows test executables with")
if(PASSPLOT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    bash ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine_qt_env.sh ${PASSPLOT_WINE})
endif()
