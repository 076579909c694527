# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cross-build check: the seeded clicks through this build of the core, whose output must
# be the bytes every build gives (its SHA-256 in clicks.sha256, made by the Linux x86-64 build).
#
#   cmake -D RUNNER="wine64" -D DRIVER=click_file.exe -D CLICKS=clicks.txt -D OUTPUT=clicks.out
#         -D EXPECTED=clicks.sha256 -P check_clicks.cmake
# RUNNER is the emulator, if any (a list). REFERENCE, if given and present, is another build's
# output, compared line by line on a mismatch.

execute_process(COMMAND ${RUNNER} ${DRIVER}
  INPUT_FILE ${CLICKS} OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${DRIVER} failed (${status}): ${errors}")
endif()
file(SHA256 ${OUTPUT} digest)
file(STRINGS ${EXPECTED} expected REGEX "^[0-9a-f]+")
string(REGEX MATCH "^[0-9a-f]+" expected "${expected}")
file(SIZE ${OUTPUT} size)
if(digest STREQUAL expected)
  message(STATUS "${errors}the same bytes as every build: ${size} bytes, SHA-256 ${digest}")
  return()
endif()
set(detail "")
if(REFERENCE AND EXISTS ${REFERENCE})
  file(STRINGS ${REFERENCE} want)
  file(STRINGS ${OUTPUT} got)
  list(LENGTH want count)
  set(different 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET want ${i} a)
    list(GET got ${i} b)
    if(NOT a STREQUAL b)
      math(EXPR different "${different} + 1")
      if(different LESS_EQUAL 5)
        math(EXPR line "${i} + 1")
        string(APPEND detail "\nline ${line}: expected ${a}\n         got ${b}")
      endif()
    endif()
  endforeach()
  string(APPEND detail "\n${different} of ${count} lines differ from ${REFERENCE}")
endif()
message(FATAL_ERROR "The clicks' output (${OUTPUT}, ${size} bytes) has SHA-256 ${digest}, "
  "not ${expected} as every build must give. If the click's results were changed on purpose, "
  "write the Linux x86-64 build's digest into ${EXPECTED}.${detail}")
