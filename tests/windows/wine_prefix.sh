# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every test that runs a program under wine: the one way a wine prefix is made, and a
# prefix and a wine server of the test's own for the test's life.
#
# Why: a prefix used to be made by whichever program ran in it first (wine runs wineboot for
# it), and the server wineboot starts lingers for its persistence delay and then exits. A
# program that connects to that server as it exits is reset ("wine client error:0: recvmsg:
# Connection reset by peer"), and a program started while another one still fills a new prefix
# finds its system32 half-made ("could not load kernel32.dll, status c0000135"). Now the template
# prefix is made once, under a lock, by wineboot alone, whose server is waited for; each test
# then runs in a copy of its own, with a server that it keeps for its life (or waits for after
# each program) and ends itself.

# wine_template WINE TEMPLATE: makes the prefix TEMPLATE with wineboot once (the first caller
# makes it under TEMPLATE.lock, the others wait for it), and waits for wineboot's server to end.
# No program ever runs in TEMPLATE: tests run in copies (own_wine_prefix). Made without a
# display, so that wineboot shows no dialog.
wine_template() {
  local wine=$1 template=$2
  [ -f "$template/.passplot-made" ] && return 0
  mkdir -p "$(dirname "$template")"
  (
    flock 9
    [ -f "$template/.passplot-made" ] && exit 0
    rm -rf "$template"
    env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$template" WINEDEBUG=-all \
      "$wine" wineboot.exe -i >/dev/null 2>&1 || { echo "wineboot could not make $template" >&2; exit 1; }
    WINEPREFIX="$template" "$(dirname "$wine")/wineserver" -w
    touch "$template/.passplot-made"
  ) 9>"$template.lock"
}

# own_wine_prefix WINE TEMPLATE PREFIX: PREFIX made anew as a copy of TEMPLATE (made first if
# need be), and WINEPREFIX set to it; no server runs in it yet. The program files (wine's DLLs,
# programs and code-page tables, about 690 MB) are hard links to the template's: wine maps
# them and never writes them. Every other file is a copy of its own, the registry above all:
# wineserver saves a registry file by writing a new one and renaming it over the old, except
# when the file has more than one link, which it then rewrites in place; a hard-linked
# system.reg would be one registry for every prefix and the template, rewritten by each test's
# server while the others read it.
own_wine_prefix() {
  local wine=$1 template=$2 prefix=$3
  wine_template "$wine" "$template" || return 1
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  template=$(cd "$template" && pwd) || return 1
  cp -al "$template" "$prefix" || return 1
  (
    cd "$prefix" &&
      find . -type f ! -iname '*.dll' ! -iname '*.exe' ! -iname '*.drv' ! -iname '*.sys' \
        ! -iname '*.ocx' ! -iname '*.cpl' ! -iname '*.acm' ! -iname '*.tlb' ! -iname '*.ds' \
        ! -iname '*.nls' ! -iname '*.msstyles' \
        -exec cp -p --remove-destination "$template/{}" {} \;
  ) || return 1
  export WINEPREFIX=$prefix
  passplot_wineserver=$(dirname "$wine")/wineserver
}

# keep_wine_server: starts the prefix's wine server, to stay until end_wine_prefix whatever the
# programs' comings and goings: a program started as the last one's server exits would be reset.
# (A test that runs "wineserver -w" after each program instead needs none: the next program
# then starts a server of its own.)
keep_wine_server() {
  "$passplot_wineserver" -p || { echo "no wine server in $WINEPREFIX" >&2; return 1; }
}

# end_wine_prefix: ends the prefix's server, and every program still running in it, and waits
# until it has gone.
end_wine_prefix() {
  [ -n "${passplot_wineserver:-}" ] || return 0
  "$passplot_wineserver" -k 2>/dev/null
  "$passplot_wineserver" -w 2>/dev/null
  passplot_wineserver=
}
