# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -D MODE=install|deb -D BUILD_DIR=... -D WORK_DIR=... -D APPSTREAM_ID=...
#       [-D DESKTOP_FILE_VALIDATE=...] [-D APPSTREAMCLI=...] [-D DPKG_DEB=...] [-D LINTIAN=...]
#       -P check_package.cmake
#
# install: installs the build into a scratch prefix, expects exactly the files below, and
#          validates the installed menu entry and metadata together (the id against the file
#          names, the icon and the desktop entry it launches).
# deb:     builds the Debian package with cpack and expects the same files under /usr, with
#          root ownership and their modes, the architecture built for (a cross build's too),
#          Depends computed from the executable's libraries (of that architecture), and
#          Recommends: qt6-wayland; then lintian, Debian's own check, must find nothing to
#          report, neither error nor warning (an override file, under
#          usr/share/lintian/overrides/, would be an unexpected entry of the contents).

cmake_minimum_required(VERSION 3.25)

set(expected_files
  bin/passplot
  share/doc/passplot/changelog.gz
  share/doc/passplot/copyright
  share/man/man1/passplot.1.gz
  share/applications/passplot.desktop
  share/icons/hicolor/scalable/apps/passplot.svg
  share/metainfo/${APPSTREAM_ID}.metainfo.xml)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "failed (${result}): ${command}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_same what expected actual)
  list(SORT expected)
  list(SORT actual)
  if(NOT expected STREQUAL actual)
    string(REPLACE ";" "\n  " expected "${expected}")
    string(REPLACE ";" "\n  " actual "${actual}")
    message(FATAL_ERROR "${what}: expected\n  ${expected}\nbut found\n  ${actual}")
  endif()
endfunction()

if(MODE STREQUAL "install")
  set(prefix ${WORK_DIR}/install)
  file(REMOVE_RECURSE ${prefix})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
  expect_same("installed files" "${expected_files}" "${installed}")
  execute_process(COMMAND test -x ${prefix}/bin/passplot RESULT_VARIABLE not_executable)
  if(not_executable)
    message(FATAL_ERROR "bin/passplot is not executable")
  endif()
  if(DESKTOP_FILE_VALIDATE)
    run(${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/passplot.desktop)
  endif()
  if(APPSTREAMCLI)
    run(${APPSTREAMCLI} validate-tree --no-net ${prefix})
  endif()

elseif(MODE STREQUAL "deb")
  set(out ${WORK_DIR}/deb)
  file(REMOVE_RECURSE ${out})
  run(${CMAKE_COMMAND} -E chdir ${BUILD_DIR}
    cpack -G DEB -B ${out} --config ${BUILD_DIR}/CPackConfig.cmake)
  file(GLOB debs RELATIVE ${out} ${out}/*.deb)
  include(${BUILD_DIR}/CPackConfig.cmake)
  # The architecture built for: a cross build's names it (cmake/Packaging.cmake), a native
  # build's is the machine's.
  set(architecture ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  if(NOT architecture)
    run(dpkg --print-architecture)
    string(STRIP "${output}" architecture)
  endif()
  expect_same("package file" "passplot_${CPACK_PACKAGE_VERSION}_${architecture}.deb" "${debs}")
  set(deb ${out}/${debs})

  # "-rwxr-xr-x root/root 123 2026-01-01 00:00 ./usr/bin/passplot", one line per entry.
  run(${DPKG_DEB} --contents ${deb})
  string(REPLACE "\n" ";" lines "${output}")
  set(files)
  set(expected_entries)
  foreach(file IN LISTS expected_files)
    if(file MATCHES "^bin/")
      list(APPEND expected_entries "-rwxr-xr-x root/root ./usr/${file}")
    else()
      list(APPEND expected_entries "-rw-r--r-- root/root ./usr/${file}")
    endif()
  endforeach()
  set(entries)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([-dlrwxs]+) +([^ ]+) +[0-9]+ +[^ ]+ +[^ ]+ +(.*)$")
      set(mode ${CMAKE_MATCH_1})
      set(owner ${CMAKE_MATCH_2})
      set(path ${CMAKE_MATCH_3})
      if(mode MATCHES "^d")
        if(NOT owner STREQUAL "root/root" OR NOT mode STREQUAL "drwxr-xr-x")
          message(FATAL_ERROR "directory ${path}: ${mode} ${owner}")
        endif()
      else()
        list(APPEND entries "${mode} ${owner} ${path}")
      endif()
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "unexpected dpkg-deb line: ${line}")
    endif()
  endforeach()
  expect_same("package contents" "${expected_entries}" "${entries}")

  run(${DPKG_DEB} --field ${deb} Package Version Architecture Depends Recommends)
  # Qt's Wayland plugin, so that the program runs natively on a Wayland desktop.
  foreach(field "Package: passplot" "Version: ${CPACK_PACKAGE_VERSION}" "Architecture: ${architecture}"
                "Recommends: qt6-wayland")
    string(FIND "${output}" "${field}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "no \"${field}\" in the control fields:\n${output}")
    endif()
  endforeach()
  # dpkg-shlibdeps names the packages of the libraries linked: Qt Widgets, MPFR (the core's
  # arithmetic; GMP, which the program calls nothing of, comes with it), the C and C++
  # libraries. Debian 13 names its Qt packages for the 64-bit time_t ABI: libqt6core6t64.
  foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 libmpfr6 libc6 libstdc\\+\\+6)
    if(NOT output MATCHES "Depends:[^\n]*${dependency}(t64)? \\(>= ")
      message(FATAL_ERROR "${dependency} missing from Depends:\n${output}")
    endif()
  endforeach()

  if(LINTIAN)
    # Every tag of the error and warning levels fails; the info and pedantic ones are shown.
    execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${deb}
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    message(STATUS "lintian ${debs}:\n${output}")
    if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
      message(FATAL_ERROR "lintian failed (${result}):\n${output}${errors}")
    endif()
  endif()

else()
  message(FATAL_ERROR "MODE must be install or deb")
endif()
