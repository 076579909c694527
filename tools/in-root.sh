#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command as root inside a Debian root folder (chroot), with what programs there need
# mounted for the command's time: /proc, /dev with a /dev/pts and a /dev/shm of its own, /sys,
# an empty /tmp, and this machine's /etc/resolv.conf.
#
# It all happens in a mount and PID namespace of its own (unshare): no mount is ever seen
# outside, and every process the command leaves behind (a D-Bus daemon, an X server) is ended
# with it. On the way out, whether the command or a mount failed, the mounts are undone in
# reverse order, and the script fails if one of them remains.
#
# Usage: bash tools/in-root.sh [OPTION...] ROOT COMMAND [ARG...]
#   --copy-of BASE    ROOT is a folder for a copy of the root BASE that leaves BASE as it is: the
#                     command sees BASE with ROOT/changes over it (an overlay), and what it writes
#                     goes into ROOT/changes, which may hold files beforehand (a clone to build).
#   --bind DIR:PATH   this machine's folder DIR at PATH in the root
#   --env NAME=VALUE  for the command, whose environment is otherwise HOME, PATH, LANG=C.UTF-8,
#                     DEBIAN_FRONTEND=noninteractive and TERM
# The exit code is the command's, or 1 if the root could not be set up or taken down.
set -euo pipefail

usage="usage: bash tools/in-root.sh [--copy-of BASE] [--bind DIR:PATH]... [--env NAME=VALUE]... ROOT COMMAND [ARG...]"
if [ "$(id -u)" -ne 0 ]; then
  echo "tools/in-root.sh mounts and chroots: it must run as root" >&2
  exit 1
fi

# Once in its own namespaces, the script is process 1 there, which the way out relies on.
# It is told the namespace it was started in, and checks that it left it.
if [ -z "${PASSPLOT_IN_ROOT_FROM:-}" ]; then
  PASSPLOT_IN_ROOT_FROM=$(readlink /proc/self/ns/pid) exec unshare --mount --propagation private \
    --pid --fork --kill-child -- bash "$0" "$@"
fi
if [ "$$" -ne 1 ] || [ "$(readlink /proc/self/ns/pid)" = "$PASSPLOT_IN_ROOT_FROM" ]; then
  echo "tools/in-root.sh: not process 1 of a PID namespace of its own" >&2
  exit 1
fi

base=""
binds=()
command_env=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "TERM=${TERM:-dumb}")
while [ $# -gt 0 ]; do
  case "$1" in
    --copy-of) base=$2; shift 2 ;;
    --bind) binds+=("$2"); shift 2 ;;
    --env) command_env+=("$2"); shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
root=$(realpath "$1")
shift

mounted=()
# Mounts with mount's own arguments; the last one is the mount point, remembered for the way out.
mount_at() {
  mount "$@"
  mounted+=("${*: -1}")
}

# The way out: every process but this one ended (it is process 1 of the namespace, so -1 means
# the namespace's processes alone), then the mounts undone, the last first.
leave() {
  local code=$? i failed=0 left
  trap - EXIT
  kill -KILL -1 2>/dev/null || true
  wait 2>/dev/null || true
  # A killed daemon that is not this script's own child (a gpg-agent) may still hold its files
  # for a moment: each mount gets up to 5 s to be let go.
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    for _ in {1..50}; do
      umount "${mounted[i]}" 2>/dev/null && continue 2
      sleep 0.1
    done
    umount "${mounted[i]}" || failed=1
  done
  left=$(awk -v root="$root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts)
  if [ -n "$left" ] || [ "$failed" -ne 0 ]; then
    echo "tools/in-root.sh: still mounted under $root:" >&2
    echo "$left" >&2
    exit 1
  fi
  echo "in-root: nothing left mounted under $root" >&2
  exit "$code"
}
trap leave EXIT

target=$root
if [ -n "$base" ]; then
  mkdir -p "$root/changes" "$root/.overlay-work" "$root/merged"
  mount_at -t overlay overlay \
    -o "lowerdir=$(realpath "$base"),upperdir=$root/changes,workdir=$root/.overlay-work" \
    "$root/merged"
  target=$root/merged
fi
mount_at -t proc proc "$target/proc"
mount_at --bind /dev "$target/dev"
mount_at -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$target/dev/pts"
mount_at -t tmpfs -o mode=1777 shm "$target/dev/shm"
mount_at -t sysfs sysfs "$target/sys"
mount_at -t tmpfs -o mode=1777 tmp "$target/tmp"
if [ -f /etc/resolv.conf ]; then
  [ -e "$target/etc/resolv.conf" ] || touch "$target/etc/resolv.conf"
  mount_at --bind /etc/resolv.conf "$target/etc/resolv.conf"
fi
for bind in "${binds[@]}"; do
  mkdir -p "$target/${bind#*:}"
  mount_at --bind "${bind%%:*}" "$target/${bind#*:}"
done

# Not exec: the way out has to run after the command. In the background, with its standard
# input kept, so that a signal to this process ends the wait at once and then the command.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
status=0
chroot "$target" /usr/bin/env -i "${command_env[@]}" "$@" <&0 &
wait "$!" || status=$?
exit "$status"
