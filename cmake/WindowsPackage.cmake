# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# passplot.exe as Windows users meet it: the resources that Explorer and Windows read (icon,
# version, manifest; dist/windows/passplot.rc.in, compiled by MinGW's windres), and its
# installer, passplot-<version>-x64.msi (dist/windows/passplot.wxs, built by
# tools/build-msi.py with msitools' wixl). The version is the project's, PROJECT_VERSION.
#
#   include(${PROJECT_SOURCE_DIR}/cmake/WindowsPackage.cmake)    in the program's folder
#   passplot_add_windows_package(passplot)
#
# The MSI is built with everything (target passplot_msi) when wixl, msibuild, msiinfo and
# Python 3 are installed; the target's PASSPLOT_FILE property is its path, for the tests.

enable_language(RC)

set(PASSPLOT_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/dist/windows)

# passplot_add_windows_package(TARGET): compiles the resources into TARGET and adds the
# passplot_msi target that packs TARGET's file into the MSI.
function(passplot_add_windows_package target)
  # Windows' four-part file version: MAJOR.MINOR.PATCH.0.
  set(PASSPLOT_WINDOWS_VERSION
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(PASSPLOT_WINDOWS_ICON ${PASSPLOT_WINDOWS_DIR}/passplot.ico)
  set(PASSPLOT_WINDOWS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/passplot.exe.manifest)
  configure_file(${PASSPLOT_WINDOWS_DIR}/passplot.exe.manifest.in ${PASSPLOT_WINDOWS_MANIFEST}
    @ONLY)
  configure_file(${PASSPLOT_WINDOWS_DIR}/passplot.rc.in ${CMAKE_CURRENT_BINARY_DIR}/passplot.rc
    @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/passplot.rc)
  # windres reads the icon and the manifest while it compiles; the object does not name them.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/passplot.rc PROPERTIES
    OBJECT_DEPENDS "${PASSPLOT_WINDOWS_ICON};${PASSPLOT_WINDOWS_MANIFEST}")

  find_program(PASSPLOT_WIXL wixl)
  find_program(PASSPLOT_MSIBUILD msibuild)
  find_program(PASSPLOT_MSIINFO msiinfo)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT (PASSPLOT_WIXL AND PASSPLOT_MSIBUILD AND PASSPLOT_MSIINFO AND Python3_FOUND))
    message(STATUS "wixl, msitools or Python 3 missing: the MSI is not built")
    return()
  endif()
  set(msi ${CMAKE_CURRENT_BINARY_DIR}/passplot-${PROJECT_VERSION}-x64.msi)
  add_custom_command(OUTPUT ${msi}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/build-msi.py
      --version ${PROJECT_VERSION} --exe $<TARGET_FILE:${target}> --output ${msi}
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/tools/build-msi.py
      ${PASSPLOT_WINDOWS_DIR}/passplot.wxs ${PASSPLOT_WINDOWS_ICON} ${PROJECT_SOURCE_DIR}/LICENSE
    COMMENT "Building the installer passplot-${PROJECT_VERSION}-x64.msi"
    VERBATIM)
  add_custom_target(passplot_msi ALL DEPENDS ${msi})
  set_target_properties(passplot_msi PROPERTIES PASSPLOT_FILE ${msi})
endfunction()
