# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing passplot, and its Debian package (cpack -G DEB in the build folder).
#
#   cmake --install build --prefix ~/.local    # bin/passplot, its manual page, menu entry,
#                                              # icon, metadata, copyright and changelog
#   cd build && cpack -G DEB                   # passplot_<version>_amd64.deb
#   cd build-arm64 && cpack -G DEB             # passplot_<version>_arm64.deb (preset arm64)

include(GNUInstallDirs)

# The AppStream id, which also names the installed metadata file.
set(PASSPLOT_APPSTREAM_ID org.example.passplot)
set(PASSPLOT_MAINTAINER
  "passplot maintainers <maintainers@users.noreply.c-seed-29e3df49.example>")

if(TARGET passplot)
  # It links only the system's Qt and installs no library of its own, so it needs no
  # $ORIGIN search path (which qt_standard_project_setup() gives every executable).
  set_target_properties(passplot PROPERTIES INSTALL_RPATH "")
  install(TARGETS passplot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The manual page, the menu entry, icon and software-centre metadata (freedesktop.org), and the
# copyright and changelog in Debian's forms.
if(TARGET passplot AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(dist ${PROJECT_BINARY_DIR}/dist)

  passplot_appstream_releases(PASSPLOT_APPSTREAM_RELEASES)
  configure_file(${PROJECT_SOURCE_DIR}/dist/passplot.metainfo.xml.in
    ${dist}/${PASSPLOT_APPSTREAM_ID}.metainfo.xml @ONLY)

  passplot_debian_changelog(changelog "${PASSPLOT_MAINTAINER}")
  file(CONFIGURE OUTPUT ${dist}/changelog CONTENT "${changelog}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

  # Compressed as Debian wants them: the most, and without the file's name and time.
  find_program(PASSPLOT_SCDOC scdoc REQUIRED)
  configure_file(${PROJECT_SOURCE_DIR}/dist/man/passplot.1.scd.in ${dist}/passplot.1.scd @ONLY)
  add_custom_command(OUTPUT ${dist}/passplot.1.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PASSPLOT_SOURCE_DATE_EPOCH}
      sh -c "${PASSPLOT_SCDOC} < passplot.1.scd | gzip -9n > passplot.1.gz"
    DEPENDS ${dist}/passplot.1.scd
    WORKING_DIRECTORY ${dist}
    COMMENT "Writing the manual page passplot(1)"
    VERBATIM)
  add_custom_command(OUTPUT ${dist}/changelog.gz
    COMMAND sh -c "gzip -9n < changelog > changelog.gz"
    DEPENDS ${dist}/changelog
    WORKING_DIRECTORY ${dist}
    VERBATIM)
  add_custom_target(passplot_docs ALL DEPENDS ${dist}/passplot.1.gz ${dist}/changelog.gz)
  # The program is installed with its page, even when it alone is built.
  add_dependencies(passplot passplot_docs)

  install(FILES ${dist}/passplot.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/passplot.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/passplot.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${dist}/${PASSPLOT_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/debian/copyright ${dist}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME passplot)
set(CPACK_PACKAGE_VENDOR "passplot maintainers")
set(CPACK_PACKAGE_CONTACT "${PASSPLOT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "navigator's calculator for passing another vessel at sea")
# Debian shows the description in 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "From two sightings of a target vessel (bearing, distance and time of day
each) and the own course and speed, passplot works out the target's course
and speed, the distance and bearing at which the two vessels pass, and two
own courses and two own speeds that give a passing distance the navigator
sets. Its window and texts are in Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends from the libraries the executable links (dpkg-shlibdeps, package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build's package is of the architecture built for (arm64 for aarch64-linux-gnu), not
# the machine's, which CPack asks dpkg for otherwise; dpkg-shlibdeps then reads the Depends
# from that architecture's libraries and their packages (DEB_HOST_ARCH, below).
set(PASSPLOT_DEB_HOST_ARCH "")
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_LIBRARY_ARCHITECTURE)
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
    OUTPUT_VARIABLE PASSPLOT_DEB_HOST_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT PASSPLOT_DEB_HOST_ARCH)
    message(FATAL_ERROR "No Debian architecture for ${CMAKE_LIBRARY_ARCHITECTURE} "
      "(dpkg-architecture, package dpkg-dev)")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${PASSPLOT_DEB_HOST_ARCH})
endif()
# Qt's Wayland platform plugin, which no library link names: without it the program cannot start
# on a Wayland desktop that has no X server (and falls back to XWayland where there is one).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# CPack writes every time in the package (the ar members', the archives' entries') as
# SOURCE_DATE_EPOCH; its run reads it from this file when the environment has none. In a cross
# build it also sets DEB_HOST_ARCH for the dpkg-shlibdeps it runs.
set(passplot_cpack_config
  "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} @PASSPLOT_SOURCE_DATE_EPOCH@)\nendif()\n")
if(PASSPLOT_DEB_HOST_ARCH)
  string(APPEND passplot_cpack_config "set(ENV{DEB_HOST_ARCH} @PASSPLOT_DEB_HOST_ARCH@)\n")
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake
  CONTENT "${passplot_cpack_config}" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)

include(CPack)
