#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages (Debian 12 or 13) of one purpose:
#   bash tools/install-packages.sh run     building and running the program (tools/run.sh)
#   bash tools/install-packages.sh test    that, and every tool the tests use (tools/test.sh)
#   bash tools/install-packages.sh windows-qt    what building Qt for Windows needs
#   bash tools/install-packages.sh mpfr-mingw64|mpfr-wasm    what building MPFR and GMP for
#     Windows or WebAssembly from Debian's sources needs (tools/build-mpfr.sh)
#   bash tools/install-packages.sh arm64    the arm64 build (cmake/toolchain-aarch64.cmake): the
#     cross compiler, Debian's arm64 Qt, MPFR, GMP and XCB, and qemu-user to run the tests;
#     adds the arm64 architecture to dpkg first
#   bash tools/install-packages.sh debian13    what the Debian 13 roots are made with
#     (tools/debian13.sh): Debian's mmdebstrap
#   bash tools/install-packages.sh --list SET    prints any of these sets, one package a line
# Runs apt-get only for what is missing, so that a machine that has everything needs no network.
# A name that differs between Debian releases is taken from what the machine's archive has
# (package_for below), never from a list per release.
set -euo pipefail

# The compiler, CMake, the manual page's formatter, MPFR and GMP (the core's arithmetic), Qt's
# Widgets with its tools (moc), its Wayland platform plugin, and a font.
run_packages=(
  build-essential cmake scdoc libmpfr-dev libgmp-dev
  qt6-base-dev qt6-base-dev-tools qt6-wayland
  fonts-dejavu-core
)

# What the tests, benchmarks, fuzzers and the Windows build use beyond that. ccache is the
# compiler cache every preset compiles through (cmake/ProjectOptions.cmake). pkgconf finds
# libxcb for the X client that closes the window and for the window's benchmark. @clang-runtime
# is clang's runtime libraries (libFuzzer, the sanitizers'), packaged per clang version. The
# page's tests (tests/web/run.sh) use the three browser engines, each with its driver, and Node:
# not listed here, because a machine may have Node from elsewhere with its own npm, which
# Debian's npm conflicts with; tests/web/run.sh installs Debian's nodejs and npm only where
# there is no npm. apt-utils (apt-ftparchive) and GnuPG make and check the release's signed apt
# repository (tools/release.sh, tests/release/); gpg makes and uses a secret key only through
# gpg-agent, a package gpg does not depend on (a Debian 13 root without it fails to make the
# tests' throwaway key). wine64-preloader reserves, before anything else is loaded, the
# addresses a Windows program needs: without it wine64 now and then finds them taken and a
# start fails (status c0000018).
test_packages=(
  ccache libgtest-dev googletest libbenchmark-dev
  g++-mingw-w64-x86-64 wine64 wine64-preloader ninja-build
  wixl msitools icoutils librsvg2-bin
  clang @clang-runtime valgrind strace pkgconf
  desktop-file-utils appstream dpkg-dev lintian reuse diffoscope-minimal python3 apt-utils gpg gpgv gpg-agent
  xvfb xauth xdotool x11-utils imagemagick locales
  dbus-daemon at-spi2-core python3-pyatspi orca weston
  fonts-noto-core fonts-noto-cjk fonts-cantarell qt6ct
  chromium chromium-l10n firefox-esr firefox-esr-l10n-ru webkit2gtk-driver
)

# The locales the tests run in. Qt reads a locale from the environment itself, but wine gives a
# Windows program the regional settings of the C library's locale, which must then exist; and
# Debian's locales package generates none but the one chosen at installation.
test_locales=(ru_RU.UTF-8 en_US.UTF-8 en_GB.UTF-8 de_DE.UTF-8 ar_EG.UTF-8 ko_KR.UTF-8
  ja_JP.UTF-8 hi_IN)

# What building Qt for Windows from Debian's source needs (tools/build-qt-windows.sh): the
# compiler, the source unpacker, the generator, and Python for the list of its third-party code.
windows_qt_packages=(g++-mingw-w64-x86-64-posix dpkg-dev ninja-build cmake python3)
# GMP and MPFR from source: Debian's GMP source needs its build files made again.
mpfr_source_packages=(dpkg-dev autoconf automake libtool m4 make)
mpfr_mingw64_packages=("${mpfr_source_packages[@]}" g++-mingw-w64-x86-64-posix)
# For WebAssembly also what the web preset builds with: esbuild bundles the page with the core,
# rsvg-convert renders its icons (web/build.py).
mpfr_wasm_packages=("${mpfr_source_packages[@]}" emscripten node-acorn esbuild librsvg2-bin)

# The arm64 build: the cross compiler, the target's libraries (the host Qt's moc, rcc and uic
# do the build's work, so the host qt6-base-dev-tools stays), and qemu-user, which runs the
# tests and, through the arm64 loader that libc6:arm64 installs, the arm64 libraries beside the
# amd64 ones. The amd64 Qt stays installed: Debian's Qt -dev packages are Multi-Arch: same.
arm64_packages=(
  g++-aarch64-linux-gnu qemu-user-static
  qt6-base-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64 libxcb1-dev:arm64
  qt6-base-dev-tools googletest dpkg-dev
)

# The Debian 13 roots (tools/debian13.sh): mmdebstrap makes them, Python checks that the archive
# answers.
debian13_packages=(mmdebstrap python3)

# The package a @name of the sets stands for on this machine, or nothing when its archive (as
# apt-cache knows it) does not have it:
#   @clang-runtime  libclang-rt-N-dev for the clang N that the package clang is: the installed
#                   one, else the archive's (Debian 12: 14, Debian 13: 19).
package_for() {
  case "$1" in
    @clang-runtime)
      local depends="" major
      if dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q "install ok installed"; then
        depends=$(dpkg-query -W -f='${Depends}' clang)
      fi
      if [ -z "$depends" ]; then
        depends=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: //p')
      fi
      major=$(grep -o 'clang-[0-9][0-9]*' <<<"$depends" | head -n 1)
      major=${major#clang-}
      if [ -n "$major" ] && apt-cache show "libclang-rt-$major-dev" >/dev/null 2>&1; then
        echo "libclang-rt-$major-dev"
      fi
      ;;
    *) echo "$1" ;;
  esac
}

# Replaces each @name of packages with its package; with $1 = strict, a @name the archive does
# not have is an error, otherwise it stays, for apt-get update to bring the lists it needs.
resolved=true
resolve_packages() {
  local i name
  resolved=true
  for i in "${!packages[@]}"; do
    case "${packages[$i]}" in
      @*)
        name=$(package_for "${packages[$i]}")
        if [ -n "$name" ]; then
          packages[$i]=$name
        elif [ "$1" = strict ]; then
          echo "No package for ${packages[$i]} in this machine's package lists (apt-cache)" >&2
          exit 1
        else
          resolved=false
        fi
        ;;
    esac
  done
}

usage="usage: bash tools/install-packages.sh [--list] run|test|windows-qt|mpfr-mingw64|mpfr-wasm|arm64|debian13"
list=false
if [ "${1-}" = --list ]; then
  list=true
  shift
fi
locales=()
case "${1-}" in
  run) packages=("${run_packages[@]}") ;;
  test)
    packages=("${run_packages[@]}" "${test_packages[@]}")
    locales=("${test_locales[@]}")
    ;;
  windows-qt) packages=("${windows_qt_packages[@]}") ;;
  mpfr-mingw64) packages=("${mpfr_mingw64_packages[@]}") ;;
  mpfr-wasm) packages=("${mpfr_wasm_packages[@]}") ;;
  arm64) packages=("${arm64_packages[@]}") ;;
  debian13) packages=("${debian13_packages[@]}") ;;
  *)
    echo "$usage" >&2
    exit 2
    ;;
esac

if $list; then
  resolve_packages strict
  printf '%s\n' "${packages[@]}"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

# Packages of another architecture (NAME:ARCH) need that architecture in dpkg, and the package
# lists fetched again for it.
added_architecture=false
for package in "${packages[@]}"; do
  case "$package" in
    *:*)
      arch=${package##*:}
      if [ "$arch" != "$(dpkg --print-architecture)" ] &&
        ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        echo "Adding the architecture $arch to dpkg"
        "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
        added_architecture=true
      fi
      ;;
  esac
done

# A fresh machine's package lists may not have the names yet: fetched once, then asked again.
updated=false
resolve_packages lenient
if ! $resolved; then
  "${sudo_cmd[@]}" apt-get update
  updated=true
  resolve_packages strict
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ] || $added_architecture; then
  echo "Installing: ${missing[*]}"
  $updated || "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Each locale not yet generated is enabled in /etc/locale.gen, and locale-gen makes them all.
# locale -a names them in its own spelling: ru_RU.utf8, hi_IN.
generated=$(locale -a 2>/dev/null || true)
missing_locales=()
for name in "${locales[@]}"; do
  grep -qx "${name/%.UTF-8/.utf8}" <<<"$generated" || missing_locales+=("$name")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating the locales ${missing_locales[*]}"
  for name in "${missing_locales[@]}"; do
    line="$name UTF-8"
    if ! grep -qx "$line" /etc/locale.gen; then
      if grep -qx "# $line" /etc/locale.gen; then
        "${sudo_cmd[@]}" sed -i "s/^# $line\$/$line/" /etc/locale.gen
      else
        echo "$line" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
      fi
    fi
  done
  "${sudo_cmd[@]}" locale-gen
fi
