# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -D CHANGELOG=CHANGELOG.md -D VERSION=x.y.z -D DEBIAN_CHANGELOG=... -D METAINFO=...
#       [-D DPKG_PARSECHANGELOG=...] -P check_changelog.cmake
#
# The one version and its one changelog: CHANGELOG.md's newest release is VERSION; the Debian
# changelog made from it holds the same releases with the same days, newest first, in a form
# dpkg reads without a warning; the AppStream metadata lists the same releases.

cmake_minimum_required(VERSION 3.25)

# CHANGELOG.md's releases, as "version date" pairs, newest first.
file(STRINGS ${CHANGELOG} headings REGEX "^## \\[" ENCODING UTF-8)
set(releases "")
foreach(heading IN LISTS headings)
  if(heading MATCHES "^## \\[Unreleased\\]")
    continue()
  elseif(heading MATCHES "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9]+-[0-9]+-[0-9]+)$")
    list(APPEND releases "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  else()
    message(FATAL_ERROR "CHANGELOG.md: a release heading not of the form "
      "'## [x.y.z] - YYYY-MM-DD': ${heading}")
  endif()
endforeach()
list(GET releases 0 newest)
if(NOT newest MATCHES "^${VERSION} ")
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${newest}, but project(VERSION) is "
    "${VERSION}: add its entry (or set the version)")
endif()

# The Debian changelog, read by dpkg's own parser.
if(DPKG_PARSECHANGELOG)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${DEBIAN_CHANGELOG} --all -S Version
    RESULT_VARIABLE result OUTPUT_VARIABLE versions ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "dpkg-parsechangelog (${result}): ${warnings}")
  endif()
  string(STRIP "${versions}" versions)
  string(REPLACE "\n" ";" versions "${versions}")
  set(expected_versions "")
  foreach(release IN LISTS releases)
    string(REGEX REPLACE " .*" "" version "${release}")
    list(APPEND expected_versions ${version})
  endforeach()
  if(NOT versions STREQUAL expected_versions)
    message(FATAL_ERROR "the Debian changelog has ${versions}, CHANGELOG.md ${expected_versions}")
  endif()
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${DEBIAN_CHANGELOG} -S Date
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ".* " "" newest_day "${newest}")
  execute_process(COMMAND date -u -d "${date}" +%F
    OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT day STREQUAL newest_day)
    message(FATAL_ERROR "the Debian changelog's newest entry is of ${date}, not ${newest_day}")
  endif()
endif()

# The AppStream releases, in the same order.
file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[^\"]+\"" tags "${metainfo}")
set(listed "")
foreach(tag IN LISTS tags)
  string(REGEX REPLACE "<release version=\"([^\"]+)\" date=\"([^\"]+)\"" "\\1 \\2" tag "${tag}")
  list(APPEND listed "${tag}")
endforeach()
if(NOT listed STREQUAL releases)
  message(FATAL_ERROR "the AppStream releases are '${listed}', CHANGELOG.md's '${releases}'")
endif()
