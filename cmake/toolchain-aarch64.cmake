# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit ARM Linux (Debian's arm64: a Raspberry Pi 3 or later, ARM laptops)
# with Debian's cross compiler and Debian's own arm64 libraries, installed beside the amd64 ones
# by multiarch (bash tools/install-packages.sh arm64: g++-aarch64-linux-gnu, qt6-base-dev:arm64,
# libmpfr-dev:arm64, libgmp-dev:arm64, qemu-user-static). The "arm64" preset uses it, for the
# program and every test in build-arm64/:
#
#   cmake --workflow --preset arm64
#   cd build-arm64 && cpack -G DEB        # passplot_<version>_arm64.deb
#
# ctest runs the test executables under qemu-user (CMAKE_CROSSCOMPILING_EMULATOR).

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(PASSPLOT_CROSS_TRIPLET aarch64-linux-gnu)
# Debian's multiarch folders: the arm64 libraries in /usr/lib/aarch64-linux-gnu, their
# architecture-specific headers (gmp.h, Qt's qconfig) in /usr/include/aarch64-linux-gnu, their
# CMake packages in /usr/lib/aarch64-linux-gnu/cmake.
set(CMAKE_LIBRARY_ARCHITECTURE ${PASSPLOT_CROSS_TRIPLET})

find_program(CMAKE_C_COMPILER NAMES ${PASSPLOT_CROSS_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${PASSPLOT_CROSS_TRIPLET}-g++ REQUIRED)

# The arm64 -dev packages install under /usr, next to the host's, each library in its
# architecture's folder; CMAKE_LIBRARY_ARCHITECTURE makes every search look in
# <prefix>/lib/aarch64-linux-gnu (and <prefix>/include/aarch64-linux-gnu) before <prefix>/lib,
# and never in the host's x86_64-linux-gnu. The cross compiler's own C library and libstdc++
# are under /usr/aarch64-linux-gnu. Programs the build runs (moc, rcc, uic, python3, scdoc) are
# the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${PASSPLOT_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config (libxcb for the tests' window closer) reads the arm64 .pc files alone; Debian has
# no aarch64-linux-gnu-pkg-config wrapper without the arm64 pkgconf.
set(ENV{PKG_CONFIG_LIBDIR}
  /usr/lib/${PASSPLOT_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})

# Qt for arm64 (qt6-base-dev:arm64) builds with the host Qt's tools: moc, rcc and uic of
# qt6-base-dev-tools, and their CMake packages, which are amd64's.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host Qt whose tools the build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake
  CACHE PATH "CMake packages of the host Qt")

# The tests run under qemu-user. "-L /": the arm64 loader and C library are libc6:arm64's
# (/lib/ld-linux-aarch64.so.1, /lib/aarch64-linux-gnu/libc.so.6), the pair Qt's arm64 packages
# were built against. The cross compiler's copy under /usr/aarch64-linux-gnu is another
# build of the C library (libc6-arm64-cross): its loader beside libc6:arm64's libc.so.6 mixes
# two builds of glibc, whose private interface between loader and library may differ.
find_program(PASSPLOT_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64
  DOC "qemu-user for aarch64, that ctest runs the arm64 test executables with")
if(PASSPLOT_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PASSPLOT_QEMU_AARCH64} -L /)
endif()
