#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program under memcheck and fails on what memcheck finds: an invalid access, a
# use of an uninitialised value, a block lost at exit (exit code 99), or a crash (a signal).
# A failure of the program's own checks is reported but does not fail this test: at
# memcheck's speed, 20 to 50 times slower, checks that depend on time (a double tap within
# the double-click interval) can fail, and the program's own test runs them at full speed.
#   memcheck.sh <valgrind> <suppressions> <program> [arguments...]
set -u
valgrind=$1 suppressions=$2
shift 2
"$valgrind" --tool=memcheck --error-exitcode=99 \
  --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible \
  --suppressions="$suppressions" --num-callers=40 "$@"
status=$?
if [ "$status" -eq 99 ]; then
  echo "FAIL: memcheck found errors or lost blocks (above)"
  exit 1
elif [ "$status" -ge 128 ]; then
  echo "FAIL: the program ended by signal $((status - 128))"
  exit 1
elif [ "$status" -ne 0 ]; then
  echo "NOTE: $status of the program's own checks failed under memcheck; memcheck found nothing"
fi
exit 0
