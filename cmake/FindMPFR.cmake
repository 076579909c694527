# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# GNU MPFR and the GMP it is built on, as the imported target MPFR::MPFR:
# - for Windows (MinGW-w64) and WebAssembly (emscripten), the static build that
#   tools/build-mpfr.sh mingw64|wasm makes from Debian's sources into the cache,
#     ${XDG_CACHE_HOME:-$HOME/.cache}/passplot/mpfr-<version>-gmp-<version>-<target>
#   (the newest complete one; PASSPLOT_MPFR_DIR names another folder);
# - anywhere else, Debian's libmpfr-dev and libgmp-dev for the architecture built for.
#
#   find_package(MPFR 4.1 REQUIRED)
#   target_link_libraries(core PRIVATE MPFR::MPFR)
#
# Sets MPFR_FOUND, MPFR_VERSION, MPFR_INCLUDE_DIR, MPFR_LIBRARY and GMP_LIBRARY.

set(passplot_mpfr_target "")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(passplot_mpfr_target mingw64)
elseif(EMSCRIPTEN)
  set(passplot_mpfr_target wasm)
endif()

if(passplot_mpfr_target)
  if(NOT PASSPLOT_MPFR_DIR)
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
      set(passplot_cache $ENV{XDG_CACHE_HOME})
    else()
      set(passplot_cache $ENV{HOME}/.cache)
    endif()
    file(GLOB passplot_mpfr_dirs LIST_DIRECTORIES true
      ${passplot_cache}/passplot/mpfr-*-gmp-*-${passplot_mpfr_target})
    list(SORT passplot_mpfr_dirs COMPARE NATURAL ORDER DESCENDING)
    foreach(dir IN LISTS passplot_mpfr_dirs)
      if(EXISTS ${dir}/.passplot-complete)
        set(PASSPLOT_MPFR_DIR ${dir} CACHE PATH "MPFR and GMP built by tools/build-mpfr.sh")
        break()
      endif()
    endforeach()
  endif()
  if(NOT PASSPLOT_MPFR_DIR OR NOT EXISTS ${PASSPLOT_MPFR_DIR}/.passplot-complete)
    message(FATAL_ERROR "No MPFR for ${passplot_mpfr_target} in the cache: build it with "
      "bash tools/build-mpfr.sh ${passplot_mpfr_target}")
  endif()
  find_path(MPFR_INCLUDE_DIR mpfr.h PATHS ${PASSPLOT_MPFR_DIR}/include
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_library(MPFR_LIBRARY NAMES libmpfr.a PATHS ${PASSPLOT_MPFR_DIR}/lib
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_library(GMP_LIBRARY NAMES libgmp.a PATHS ${PASSPLOT_MPFR_DIR}/lib
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
else()
  find_path(MPFR_INCLUDE_DIR mpfr.h)
  find_library(MPFR_LIBRARY NAMES mpfr)
  find_library(GMP_LIBRARY NAMES gmp)
endif()

if(MPFR_INCLUDE_DIR AND EXISTS ${MPFR_INCLUDE_DIR}/mpfr.h)
  file(STRINGS ${MPFR_INCLUDE_DIR}/mpfr.h passplot_mpfr_version_line
    REGEX "^#define[ \t]+MPFR_VERSION_STRING[ \t]+\"[^\"]*\"")
  string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" MPFR_VERSION "${passplot_mpfr_version_line}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR
  REQUIRED_VARS MPFR_LIBRARY GMP_LIBRARY MPFR_INCLUDE_DIR
  VERSION_VAR MPFR_VERSION)

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
  add_library(MPFR::GMP UNKNOWN IMPORTED)
  set_target_properties(MPFR::GMP PROPERTIES IMPORTED_LOCATION ${GMP_LIBRARY})
  add_library(MPFR::MPFR UNKNOWN IMPORTED)
  set_target_properties(MPFR::MPFR PROPERTIES
    IMPORTED_LOCATION ${MPFR_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${MPFR_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES MPFR::GMP)
endif()
mark_as_advanced(MPFR_INCLUDE_DIR MPFR_LIBRARY GMP_LIBRARY)
