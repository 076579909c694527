#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# command_line_test.sh PASSPLOT VERSION: the program's answers to its command line, with no
# display to open a window on (a window would need one, or hang on the offscreen platform
# until the timeout). Each row: the arguments, the exit code, a pattern each line of stdout
# and of stderr must hold between them ("" for an empty stream).
set -u
passplot=$1
version=$2

failures=0
row() {
  local arguments=$1 expected_code=$2 expected_out=$3 expected_err=$4
  local out err code
  out=$(mktemp) err=$(mktemp)
  # shellcheck disable=SC2086  # the arguments are split as a shell would split them
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    timeout 20 "$passplot" $arguments >"$out" 2>"$err"
  code=$?
  local problem=""
  [ "$code" -eq "$expected_code" ] || problem+=" exit code $code, not $expected_code;"
  check_stream() {
    local name=$1 file=$2 expected=$3
    if [ -z "$expected" ]; then
      [ -s "$file" ] && problem+=" $name not empty: $(head -c 200 "$file");"
    else
      grep -qzP -- "$expected" "$file" || problem+=" $name lacks /$expected/: $(head -c 300 "$file");"
    fi
  }
  check_stream stdout "$out" "$expected_out"
  check_stream stderr "$err" "$expected_err"
  if [ -n "$problem" ]; then
    echo "FAIL passplot $arguments:$problem"
    failures=$((failures + 1))
  else
    echo "ok   passplot $arguments"
  fi
  rm -f "$out" "$err"
}
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

usage='Usage: \S*passplot \[options\]\n[^\n]*Расхождение с целью в море[\s\S]*--version'
#   arguments                        code  stdout                       stderr
row "--version"                      0     "^passplot ${version//./\\.}\n\$" ""
row "-v"                             0     "^passplot ${version//./\\.}\n\$" ""
row "--help"                         0     "^$usage"                    ""
row "-h"                             0     "^$usage"                    ""
row "--bogus"                        2     ""  "^passplot: Unknown option 'bogus'\.\n\n$usage"
row "-x"                             2     ""  "^passplot: Unknown option 'x'\.\n\n$usage"
row "notes.txt"                      2     ""  "^passplot: Unexpected argument 'notes\.txt'\.\n\n$usage"
row "--version notes.txt"            2     ""  "Unexpected argument 'notes\.txt'"
# The palette the window opens in: its option in the usage, a name it does not know refused.
row "--help"                         0     "\n  --palette <day\|dusk\|night>\s+The window's colours: day \(the default\), dusk," ""
row "--palette=noon"                 2     ""  "^passplot: Unknown palette 'noon': it is day, dusk or night\.\n\n$usage"
row "--palette noon"                 2     ""  "^passplot: Unknown palette 'noon': it is day, dusk or night\.\n"
row "--palette=Night"                2     ""  "Unknown palette 'Night': it is day, dusk or night\."
row "--palette="                     2     ""  "Unknown palette '': it is day, dusk or night\."
row "--palette"                      2     ""  "^passplot: Missing value after '--palette'\.\n\n$usage"
row "--palette=night --version"      0     "^passplot ${version//./\\.}\n\$" ""
row "-platform offscreen --palette=noon" 2 ""  "passplot: Unknown palette 'noon': it is day, dusk or night\."
# Qt takes its own options as it starts; what it leaves is decided as above.
row "-platform offscreen --version"  0     "^passplot ${version//./\\.}\n\$" ""
row "-platform offscreen --bogus"    2     ""  "passplot: Unknown option 'bogus'\.\n\n$usage"
row "-platform offscreen notes.txt"  2     ""  "passplot: Unexpected argument 'notes\.txt'"

[ "$failures" -eq 0 ]
