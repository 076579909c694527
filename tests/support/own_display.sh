#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# own_display.sh [-s SERVER_ARGUMENTS] COMMAND...: runs COMMAND on an X server of its own (Xvfb,
# local connections only), given to it as DISPLAY, and ends the server after it; exits with
# COMMAND's code. SERVER_ARGUMENTS are Xvfb's (default "-screen 0 1280x1024x8", xvfb-run's).
#   own_display.sh -s "-screen 0 640x640x24" bash palette_on_x.sh ...
# Xvfb picks the display number itself (-displayfd): it takes the first number whose lock file
# it can create, which two servers starting at the same moment cannot both do, and writes the
# number once it takes connections. xvfb-run -a instead probes for a free lock file before
# the server starts, so two tests starting together could be given the same display.
# -noreset: by default Xvfb resets each time its last client goes and refuses connections while
# it does, so that a test whose programs come and go one after another (the program, then
# xdotool, then import) now and then found no display ("Can't open display").
set -u
server_args="-screen 0 1280x1024x8"
if [ "${1-}" = -s ]; then
  server_args=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: own_display.sh [-s SERVER_ARGUMENTS] COMMAND..." >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "own_display.sh: Xvfb missing (package xvfb)" >&2; exit 1; }

channel=$(mktemp -d)
mkfifo "$channel/display"
# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 -nolisten tcp -noreset $server_args 3>"$channel/display" 2>"$channel/log" &
server=$!
display=
read -r display <"$channel/display"
if [ -z "$display" ]; then
  echo "own_display.sh: Xvfb did not start: $(cat "$channel/log")" >&2
  rm -rf "$channel"
  exit 1
fi
rm -rf "$channel"

child=
end() {
  [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child"
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
}
# A test stopped by its timeout (ctest sends SIGTERM) ends the server too.
trap 'end; exit 143' TERM INT HUP

# In the background, so that a signal ends the wait at once; with the standard input kept.
DISPLAY=:$display "$@" <&0 &
child=$!
wait "$child"
code=$?
child=
end
exit "$code"
