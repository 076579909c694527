#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GNU MPFR and the GMP under it once for a machine Debian has no packages of them for,
# as static libraries from Debian's own sources (apt-get source gmp mpfr4, Debian's patches
# applied):
#   mingw64  64-bit Windows, with MinGW-w64 (the posix variant the program is built with);
#   wasm     WebAssembly, with Debian's emscripten (generic C, no assembly).
#
# The result goes to a cache folder outside the repository keyed by the target and both
# versions,
#   ${XDG_CACHE_HOME:-$HOME/.cache}/passplot/mpfr-<mpfr version>-gmp-<gmp version>-<target>
# with include/ and lib/, and a later run that finds it complete (its stamp file) does nothing.
# The last line printed is the folder, so that callers can take it with $(...) | tail -n 1.
#
# Usage: tools/build-mpfr.sh mingw64|wasm [--jobs N]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

target=${1:-}
case "$target" in
  mingw64 | wasm) ;;
  *)
    echo "usage: bash tools/build-mpfr.sh mingw64|wasm [--jobs N]" >&2
    exit 2
    ;;
esac
jobs=$(nproc 2>/dev/null || echo 2)
if [ "${2:-}" = --jobs ] && [ -n "${3:-}" ]; then
  jobs=$3
fi

log() { printf '== [%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

# shellcheck source=tools/deb-src.sh
source "$repo/tools/deb-src.sh"
ensure_deb_src
bash "$repo/tools/install-packages.sh" "mpfr-$target"

# The versions Debian would give: apt-get source fetches the newest source of the suites.
source_version() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1; }
gmp_version=$(source_version gmp)
mpfr_version=$(source_version mpfr4)
[ -n "$gmp_version" ] && [ -n "$mpfr_version" ] || {
  echo "apt-cache knows no source of gmp or mpfr4" >&2
  exit 1
}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/passplot
# Without the epoch ("2:"), which a path had better not hold.
prefix=$cache/mpfr-${mpfr_version#*:}-gmp-${gmp_version#*:}-$target
stamp=$prefix/.passplot-complete
# How the libraries are built here, as the stamp records it: built another way, built again.
#   1: static, the build folders mapped away (-ffile-prefix-map), one install prefix for all.
#   2: for Windows, -Os: small rather than fast (63 KB less in passplot.exe; a click takes
#      microseconds either way). WebAssembly stays at recipe 1.
case "$target" in
  mingw64) recipe=2 optimize=-Os ;;
  *) recipe=1 optimize=-O2 ;;
esac
if [ -f "$stamp" ] && grep -qx "recipe $recipe" "$stamp"; then
  log "MPFR $mpfr_version and GMP $gmp_version for $target are already built: $prefix"
  echo "$prefix"
  exit 0
fi

start=$(date +%s)
work=$prefix-build
rm -rf "$work"
mkdir -p "$work"
log "Building MPFR $mpfr_version and GMP $gmp_version for $target in $work ($jobs jobs)"
(cd "$work" && apt-get source --only-source "gmp=$gmp_version" "mpfr4=$mpfr_version" \
  >"$work/source.log" 2>&1) || {
  tail -n 20 "$work/source.log" >&2
  exit 1
}
gmp_src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'gmp-*')
mpfr_src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'mpfr4-*')

# The prefix compiled in is the same for everyone; the files go through DESTDIR to the cache.
fixed_prefix=/opt/passplot-mpfr-$target
destdir=$work/destdir
flags="$optimize -ffile-prefix-map=$work=/src"
case "$target" in
  mingw64)
    host=(--host=x86_64-w64-mingw32)
    export CC=x86_64-w64-mingw32-gcc-posix
    run=()
    ;;
  wasm)
    # Debian's emscripten needs Debian's acorn, found through NODE_PATH.
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    host=(--host=none --disable-assembly)
    run=(emconfigure)
    ;;
esac

# Runs a step with its output in a log, which is shown in part if it fails.
step() {
  local name=$1
  shift
  if ! "$@" >"$work/$name.log" 2>&1; then
    tail -n 40 "$work/$name.log" >&2
    echo "$name failed; the whole log is $work/$name.log" >&2
    exit 1
  fi
}
make_cmd=(make)
[ "$target" = wasm ] && make_cmd=(emmake make)

log "GMP"
# Debian's GMP source leaves out the manual; its own build regenerates the build files too.
(cd "$gmp_src" && step gmp-autoreconf autoreconf -fi)
mkdir -p "$work/gmp-build"
(cd "$work/gmp-build" && step gmp-configure "${run[@]}" "$gmp_src/configure" "${host[@]}" \
  --prefix="$fixed_prefix" --enable-static --disable-shared CFLAGS="$flags")
(cd "$work/gmp-build" && step gmp-make "${make_cmd[@]}" -j"$jobs")
(cd "$work/gmp-build" && step gmp-install "${make_cmd[@]}" install DESTDIR="$destdir")

log "MPFR"
mkdir -p "$work/mpfr-build"
(cd "$work/mpfr-build" && step mpfr-configure "${run[@]}" "$mpfr_src/configure" "${host[@]}" \
  --prefix="$fixed_prefix" --enable-static --disable-shared \
  --with-gmp-include="$destdir$fixed_prefix/include" --with-gmp-lib="$destdir$fixed_prefix/lib" \
  CFLAGS="$flags")
(cd "$work/mpfr-build" && step mpfr-make "${make_cmd[@]}" -j"$jobs")
(cd "$work/mpfr-build" && step mpfr-install "${make_cmd[@]}" install DESTDIR="$destdir")

rm -rf "$prefix"
mkdir -p "$prefix"
cp -r "$destdir$fixed_prefix/include" "$destdir$fixed_prefix/lib" "$prefix/"
rm -rf "$prefix/lib/pkgconfig" "$prefix"/lib/*.la
# The licences of what is linked in, for the release's bill of materials.
mkdir -p "$prefix/share/licenses"
cp "$gmp_src/COPYING.LESSERv3" "$prefix/share/licenses/gmp-COPYING.LESSERv3"
cp "$mpfr_src/COPYING.LESSER" "$prefix/share/licenses/mpfr-COPYING.LESSER"
seconds=$(($(date +%s) - start))
printf 'MPFR %s and GMP %s for %s, built in %d s on %s jobs\nrecipe %s\n' "$mpfr_version" \
  "$gmp_version" "$target" "$seconds" "$jobs" "$recipe" >"$stamp"
rm -rf "$work"
log "MPFR and GMP for $target ready in $((seconds / 60)) min $((seconds % 60)) s: $prefix"
echo "$prefix"
