# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing passplot, and its Debian package (cpack -G DEB in the build folder).
#
#   cmake --install build --prefix ~/.local    # bin/passplot, its menu entry, icon, metadata
#   cd build && cpack -G DEB                   # passplot_<version>_amd64.deb

include(GNUInstallDirs)

# The AppStream id, which also names the installed metadata file.
set(PASSPLOT_APPSTREAM_ID org.example.passplot)

if(TARGET passplot)
  # It links only the system's Qt and installs no library of its own, so it needs no
  # $ORIGIN search path (which qt_standard_project_setup() gives every executable).
  set_target_properties(passplot PROPERTIES INSTALL_RPATH "")
  install(TARGETS passplot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The desktop's menu entry, icon and software-centre metadata (freedesktop.org systems).
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    install(FILES ${PROJECT_SOURCE_DIR}/dist/passplot.desktop
      DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/dist/passplot.svg
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${PROJECT_SOURCE_DIR}/dist/passplot.metainfo.xml
      DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
      RENAME ${PASSPLOT_APPSTREAM_ID}.metainfo.xml)
  endif()
endif()

set(CPACK_PACKAGE_NAME passplot)
set(CPACK_PACKAGE_VENDOR "passplot maintainers")
set(CPACK_PACKAGE_CONTACT "passplot maintainers <maintainers@users.noreply.c-seed-29e3df49.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "navigator's calculator for passing another vessel at sea")
set(CPACK_PACKAGE_DESCRIPTION
  "From two sightings of a target vessel (bearing, distance and time of day each) and the own
course and speed, passplot works out the target's course and speed, the distance and bearing
at which the two vessels pass, and two own courses and two own speeds that give a passing
distance the navigator sets. Its window and texts are in Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends from the libraries the executable links (dpkg-shlibdeps, package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform plugin, which no library link names: without it the program cannot start
# on a Wayland desktop that has no X server (and falls back to XWayland where there is one).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
