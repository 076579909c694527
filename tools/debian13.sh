#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The debian13 stage of tools/test.sh: this commit built and tested on Debian 13 ("trixie"), and
# the amd64 package this machine built installed there, as a user installs it.
#
#   bash tools/debian13.sh roots   makes the two Debian 13 roots once, with Debian's mmdebstrap,
#                                  into the cache ${XDG_CACHE_HOME:-$HOME/.cache}/passplot/:
#     debian13-base/root   Debian 13's base and apt, nothing else;
#     debian13-test/root   that, git, and the test set of packages, installed by this commit's
#                          tools/install-packages.sh test run in the root, so that trixie's
#                          archive chooses the names.
#     Each is complete when its .passplot-complete stamp says it was made by this recipe (and,
#     for the test root, with the test set this commit lists there); otherwise it is made again.
#   bash tools/debian13.sh test    in build-debian13/:
#     1. a copy of the test root with a clean clone of HEAD at /build/passplot, and there the
#        stages of tools/test.sh that depend on the host's compiler and Qt, each with its time:
#        release (the program, every test, the benchmarks), fuzz (the fuzzers under clang,
#        their corpus, then fuzz_number for 60 s and fuzz_click for 30 s) and asan (everything
#        with ASan and UBSan), compiled through ccache with the machine's cache
#        (${XDG_CACHE_HOME:-$HOME/.cache}/passplot/ccache, bound into the root);
#     2. a copy of the base root, where the package of build/ (made by cpack as tools/release.sh
#        makes it) is installed with apt-get install --no-install-recommends, answers --version,
#        and its window opens on an X server of its own (tests/support/own_display.sh) and ends
#        with 0 when asked to close, as a window manager asks (the close_window helper the
#        clean clone's build made).
#   bash tools/debian13.sh base bookworm|trixie   makes only the base root of that suite, the same
#                                  way, into debian12-base/root or debian13-base/root (the apt
#                                  repository's install test, tests/release/apt-install.sh).
#   Before both, a check of the chroot's mounts: a command failing in a root, and a root missing
#   a mount point, leave nothing mounted.
#
# The roots are used through tools/in-root.sh, which mounts what they need in namespaces of its
# own; copies are overlays, so the cached roots never change. Downloaded packages are kept in
# the cache (debian13-apt-archives/) for the next root or installation.
#
# Usage: bash tools/debian13.sh roots|test [--jobs N]     (as root, or with sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

usage="usage: bash tools/debian13.sh roots|test [--jobs N] | base bookworm|trixie"
step=${1:-}
suite=trixie
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
if [ "${2:-}" = --jobs ] && [ -n "${3:-}" ]; then
  jobs=$3
fi
case "$step" in
  roots | test) ;;
  base) suite=${2:-} ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=XDG_CACHE_HOME,CMAKE_BUILD_PARALLEL_LEVEL,CTEST_PARALLEL_LEVEL \
    bash "$0" "$@"
fi

log() { printf '== [%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }
fail() { echo "debian13: $*" >&2; exit 1; }

case "$suite" in
  bookworm) number=12 ;;
  trixie) number=13 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
mirror=http://deb.debian.org/debian
security_mirror=http://deb.debian.org/debian-security
cache=${XDG_CACHE_HOME:-$HOME/.cache}/passplot
base=$cache/debian$number-base
test_root=$cache/debian13-test
archives=$cache/debian$number-apt-archives
work=$repo/build-debian13
# How the roots are made, as their stamps record it: a root made another way is made again.
#   1: mmdebstrap --variant=apt of trixie, trixie-updates and trixie-security (main), apt and
#      dpkg told to retry downloads and to skip fsync; the test root adds git and the test set,
#      with man-db's index left out (its trigger is slow, and nothing there reads it).
recipe=1

mkdir -p "$cache" "$archives"
# One run at a time makes or uses the roots.
exec 9>"$cache/debian13.lock"
flock 9

# Removes a folder of this stage's, after checking that nothing is mounted under it (a bind of
# /dev under it would otherwise be emptied too).
remove_tree() {
  local tree mounts
  tree=$(realpath -m "$1")
  mounts=$(awk -v t="$tree" '$2 == t || index($2, t "/") == 1 { print $2 }' /proc/mounts)
  [ -z "$mounts" ] || fail "not removing $tree: mounted under it: $mounts"
  rm -rf "$tree"
}

# Fails with a clear message when the archive cannot be reached (a download is needed now).
check_archive() {
  local why
  if ! why=$(python3 - "$mirror/dists/$suite/InRelease" 2>&1 <<'PY'
import sys, time, urllib.request
for attempt in range(3):
    try:
        urllib.request.urlopen(sys.argv[1], timeout=30).read(1)
        sys.exit(0)
    except Exception as error:
        reason = error
        time.sleep(2 * attempt + 1)
sys.exit("%s: %s" % (sys.argv[1], reason))
PY
  ); then
    fail "Debian's archive cannot be reached ($why). The stage downloads from it to make its
Debian 13 roots and to install the package's dependencies; PASSPLOT_SKIP_DEBIAN13=1 leaves the
stage out."
  fi
}

# The stamp's first lines, which a root made now would have.
stamp_head() { printf 'recipe %s\nsuite %s\n' "$recipe" "$suite"; }
complete() { [ -f "$1/.passplot-complete" ] && [ "$(head -n 2 "$1/.passplot-complete")" = "$(stamp_head)" ]; }

# A clean clone of HEAD (with its history, which the build takes its time from) into $1.
clone_head() {
  local commit
  commit=$(git -C "$repo" rev-parse HEAD)
  git clone -q --no-checkout "$repo" "$1"
  git -C "$1" cat-file -e "$commit^{commit}" 2>/dev/null || git -C "$1" fetch -q "$repo" "$commit"
  git -C "$1" checkout -q --detach "$commit"
}

in_root() { bash "$repo/tools/in-root.sh" "$@"; }

# The test set as this commit's tools/install-packages.sh lists it in the test root $1 (a
# throwaway copy of it, which sees the clone $2), sorted, on one line.
listed_test_set() {
  local copy=$work/list
  remove_tree "$copy"
  mkdir -p "$copy"
  in_root --copy-of "$1" --bind "$2:/build/passplot" "$copy" \
    bash /build/passplot/tools/install-packages.sh --list test | sort -u | tr '\n' ' ' |
    sed 's/ $//'
  remove_tree "$copy"
}

# Makes the base root into $1/root, then its stamp.
make_base() {
  local folder=$1
  log "Making the Debian $number base root with mmdebstrap: $folder/root"
  mkdir -p "$folder"
  # mmdebstrap mounts what dpkg needs inside the root; a namespace of its own keeps that in.
  unshare --mount --propagation private --pid --fork --kill-child -- \
    mmdebstrap --mode=root --variant=apt --quiet \
    --aptopt='Acquire::Retries "5"' --aptopt='Acquire::http::Timeout "60"' \
    --dpkgopt=force-unsafe-io --skip=download/empty --skip=essential/unlink \
    --setup-hook="mkdir -p \"\$1/var/cache/apt/archives\"" \
    --setup-hook="sync-in '$archives' /var/cache/apt/archives" \
    --customize-hook="sync-out /var/cache/apt/archives '$archives'" \
    "$suite" "$folder/root" \
    "deb $mirror $suite main" "deb $mirror $suite-updates main" \
    "deb $security_mirror $suite-security main"
  stamp_head >"$folder/.passplot-complete"
}

# Puts the folder $1.partial, which is complete, in the place of $1: the old one is moved aside
# first and removed last, so that an interruption leaves either root complete in its place.
replace_with_partial() {
  remove_tree "$1.old"
  if [ -e "$1" ]; then
    mv "$1" "$1.old"
  fi
  mv "$1.partial" "$1"
  remove_tree "$1.old"
}

roots() {
  bash "$repo/tools/install-packages.sh" debian13
  command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing (bash tools/install-packages.sh debian13)"
  remove_tree "$work/roots"
  mkdir -p "$work/roots"
  local clone=$work/roots/passplot
  clone_head "$clone"

  remove_tree "$base.partial"
  if complete "$base"; then
    log "The Debian 13 base root is made: $base/root"
  else
    check_archive
    make_base "$base.partial"
    replace_with_partial "$base"
  fi

  remove_tree "$test_root.partial"
  if complete "$test_root"; then
    local made listed
    made=$(sed -n 's/^packages //p' "$test_root/.passplot-complete")
    listed=$(listed_test_set "$test_root/root" "$clone")
    if [ "$made" = "$listed" ]; then
      log "The Debian 13 test root is made: $test_root/root"
      remove_tree "$work/roots"
      return
    fi
    log "The test set has changed since the Debian 13 test root was made: making it again"
  fi
  check_archive
  log "Making the Debian 13 test root: $test_root/root (the base root, git, the test set)"
  mkdir -p "$test_root.partial"
  cp -a "$base/root" "$test_root.partial/root"
  in_root --bind "$clone:/build/passplot" --bind "$archives:/var/cache/apt/archives" \
    "$test_root.partial/root" sh -c 'apt-get update -q &&
      echo "man-db man-db/auto-update boolean false" | debconf-set-selections &&
      apt-get install -q -y --no-install-recommends git &&
      bash /build/passplot/tools/install-packages.sh test'
  rmdir "$test_root.partial/root/build/passplot" "$test_root.partial/root/build"
  { stamp_head; printf 'packages %s\n' "$(listed_test_set "$test_root.partial/root" "$clone")"; } \
    >"$test_root.partial/.passplot-complete.new"
  mv "$test_root.partial/.passplot-complete.new" "$test_root.partial/.passplot-complete"
  replace_with_partial "$test_root"
  remove_tree "$work/roots"
}

# The checks of tools/in-root.sh's way out, on the base root: the command's exit code comes
# back, and whether the command or a mount failed, nothing stays mounted, here or in its
# namespace (which it says when it is empty).
check_mounts() {
  local copy=$work/mounts code said
  remove_tree "$copy"
  mkdir -p "$copy/broken/proc" "$copy/broken/dev" "$copy/broken/tmp"
  code=0
  said=$(in_root --copy-of "$base/root" "$copy/copy" sh -c 'test -d /proc/self; exit 3' 2>&1) ||
    code=$?
  [ "$code" -eq 3 ] || fail "in-root.sh: a command's exit code 3 came back as $code: $said"
  grep -q "nothing left mounted" <<<"$said" || fail "in-root.sh after a failed command: $said"
  # A root with no /sys: the mounts before it are undone, and the setup's failure reported.
  code=0
  said=$(in_root "$copy/broken" /bin/true 2>&1) || code=$?
  [ "$code" -ne 0 ] || fail "in-root.sh: a root missing /sys was taken for good"
  grep -q "nothing left mounted" <<<"$said" || fail "in-root.sh after a failed mount: $said"
  if grep -q " $copy" /proc/mounts; then
    fail "mounted after the checks: $(grep " $copy" /proc/mounts)"
  fi
  remove_tree "$copy"
  log "The chroot's mounts are undone after a failed command and after a failed mount"
}

run_tests() {
  if ! complete "$base" || ! complete "$test_root"; then
    fail "the Debian 13 roots are not made: bash tools/debian13.sh roots"
  fi
  [ -f build/CPackConfig.cmake ] ||
    fail "no package configuration in build/: the release stage (cmake --workflow --preset release) comes first"
  remove_tree "$work"
  mkdir -p "$work"
  check_mounts

  local clean=$work/tests/changes/build/passplot
  if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    log "Note: the work tree has uncommitted changes; Debian 13 tests the commit $(git rev-parse --short HEAD) alone"
  fi
  log "The release, fuzz and asan stages in a clean clone of $(git rev-parse --short HEAD) in Debian 13 ($jobs jobs)"
  mkdir -p "$(dirname "$clean")" "$cache/ccache"
  clone_head "$clean"
  # A failed stage still leaves the others and the package to be tried; the stage fails at its
  # end, naming the stages that failed.
  local tests_passed=true
  # shellcheck disable=SC2016  # the script runs in the root, with its own variables
  in_root --copy-of "$test_root/root" --bind "$cache/ccache:/root/.cache/passplot/ccache" \
    --env "CMAKE_BUILD_PARALLEL_LEVEL=$jobs" --env "CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}" \
    "$work/tests" bash -c 'cd /build/passplot
      failed=""
      # stage NAME COMMAND...: runs one stage as tools/test.sh does, and prints its time.
      stage() {
        local name=$1 started=$SECONDS
        shift
        "$@" || failed="$failed $name"
        printf "== Debian 13 %s: %d min %02d s\n" "$name" $(((SECONDS - started) / 60)) \
          $(((SECONDS - started) % 60))
      }
      stage release cmake --workflow --preset release
      stage fuzz sh -c "cmake --workflow --preset fuzz &&
        bash fuzz/run.sh build-fuzz/fuzz fuzz_number 60 fuzz_click 30"
      stage asan cmake --workflow --preset asan
      [ -z "$failed" ] || { echo "== Debian 13: failed:$failed"; exit 1; }' ||
    tests_passed=false
  [ -x "$clean/build/tests/app/close_window" ] ||
    fail "the build in Debian 13 made no tests/app/close_window, which closes the package's window"

  # The package as tools/release.sh makes it of build/.
  local version deb=$work/package
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
  log "The package passplot_${version}_amd64.deb of build/ (cpack), installed in Debian 13's base root"
  (umask 022 && SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)} \
    cpack -G DEB -B "$deb" --config build/CPackConfig.cmake >/dev/null)
  local srv=$work/install/changes/srv
  mkdir -p "$srv"
  cp "$deb/passplot_${version}_amd64.deb" "$srv/"
  cp "$clean/tests/app/open_and_close.sh" "$clean/tests/support/own_display.sh" \
    "$clean/build/tests/app/close_window" "$srv/"
  check_archive
  # shellcheck disable=SC2016  # the script runs in the root, with its own variables
  in_root --copy-of "$base/root" --bind "$archives:/var/cache/apt/archives" \
    --env "version=$version" "$work/install" bash -euc '
      cd /srv
      apt-get update -q
      apt-get install -q -y --no-install-recommends "./passplot_${version}_amd64.deb"
      answer=$(passplot --version)
      echo "passplot --version: $answer"
      [ "$answer" = "passplot $version" ]
      # The X server and xdotool come after the check above, which the package alone passed.
      apt-get install -q -y --no-install-recommends xvfb xdotool
      apt-get autoclean -q
      bash own_display.sh bash open_and_close.sh passplot /srv/close_window'
  $tests_passed || fail "a stage failed in Debian 13 (its builds and logs: $clean/build*)"
  log "Debian 13: the tests passed in a clean clone, and the package installs, answers and opens"
}

# The base root of $suite alone, made once.
base_root() {
  command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing (bash tools/install-packages.sh debian13)"
  remove_tree "$base.partial"
  if complete "$base"; then
    log "The Debian $number base root is made: $base/root"
    return
  fi
  check_archive
  make_base "$base.partial"
  replace_with_partial "$base"
}

case "$step" in
  roots) roots ;;
  base) base_root ;;
  test) run_tests ;;
esac
