#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program on the offscreen platform under strace -f, with click_driver preloaded
# to click the calculate button, provoke the error box and close the window, and fails when the
# program (any of its threads or children)
# - tries to open a file for writing outside /dev and /proc, whether the open succeeds or not;
# - creates, removes, renames or changes a file or folder there (a call that fails, such as
#   Qt's mkdir of its runtime folder that exists already, changes nothing and passes);
# - opens an internet socket (AF_INET, AF_INET6);
# - does not exit with 0, or the click gives other labels than on the window's defaults.
# Prints what the program opened for reading, by folder, so that it can be looked over.
#   no_writes.sh <strace> <program> <click_driver.so> [program's arguments...]
set -uo pipefail
strace=$1 program=$2 driver=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A desktop session has its runtime folder; without one Qt creates /tmp/runtime-$USER itself
# (QStandardPaths::RuntimeLocation, when it looks for a Wayland display at start). The test
# gives it an empty one, as a session would, and checks that it stays empty.
runtime=$work/runtime
mkdir -m 700 "$runtime"
trace=$work/trace

env QT_QPA_PLATFORM=offscreen LC_ALL=C LANG=C XDG_RUNTIME_DIR="$runtime" LD_PRELOAD="$driver" \
  timeout 120 "$strace" -ff -qq -o "$work/trace" -e trace=%file,%network "$program" "$@" \
  >"$work/out" 2>&1
status=$?
cat "$work/out"
# One file per process or thread (-ff), so that no call is split over two lines; each line
# prefixed with its thread here.
for file in "$work"/trace.*; do
  sed -E "s/^/${file##*.} /" "$file"
done >"$trace"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

[ "$status" -eq 0 ] || fail "the program exited with $status"
for expected in "the labels read the defaults' results" \
  "error box \"'20 kb' is not a valid floating point value.\""; do
  grep -qF "driver: $expected" "$work/out" || fail "the driver did not see: $expected"
done

# The path a traced call names: its first quoted argument.
outside() { grep -vE '^[0-9]+ +[a-z0-9_]+\((AT_FDCWD, |[0-9]+, )?"/(dev|proc)/'; }

writes=$(grep -E '^[0-9]+ +(open|openat|openat2|creat)\(' "$trace" |
  grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|^[0-9]+ +creat\(' | outside)
[ -z "$writes" ] || fail "files opened for writing:"$'\n'"$writes"

changes=$(grep -E '^[0-9]+ +(mkdir|mkdirat|mknod|mknodat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|futimesat|setxattr|lsetxattr|removexattr|lremovexattr)\(' "$trace" |
  outside | grep -E '= 0$')
[ -z "$changes" ] || fail "files created, removed or changed:"$'\n'"$changes"

sockets=$(grep -E '^[0-9]+ +socket\((AF_INET|AF_INET6|PF_INET|PF_INET6)[,)]' "$trace")
[ -z "$sockets" ] || fail "internet sockets:"$'\n'"$sockets"

[ -z "$(ls -A "$runtime")" ] || fail "the runtime folder is not empty: $(ls -A "$runtime")"

echo "== Opened for reading, by folder (calls):"
grep -oE '^[0-9]+ +(open|openat|openat2)\((AT_FDCWD, )?"[^"]*"' "$trace" |
  sed -E 's/.*"(.*)"/\1/' | sed -E 's#^((/[^/]+){1,3})/.*#\1/#' | sort | uniq -c | sort -rn
echo "== Sockets:"
grep -E '^[0-9]+ +(socket|connect)\(' "$trace" | sed -E 's/^[0-9]+ +//' | sort | uniq -c

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed; the trace was $trace"
  exit 1
fi
echo "nothing written outside /dev and /proc, no internet socket"
