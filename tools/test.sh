#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 or 13 machine with every tool the tests use, then runs each check once,
# each stage a workflow preset of CMakePresets.json (configure, build, ctest):
#   release  the program, every test and the benchmarks in build/, and the cross-build check's
#            reference output;
#   windows  the program and every test for Windows in build-windows/, with MPFR and Qt for
#            Windows built once from Debian's sources into a cache (tools/build-mpfr.sh,
#            tools/build-qt-windows.sh): the core's tests and the cross-build check under wine,
#            the window tests under wine on the offscreen platform, the real passplot.exe under
#            wine on Xvfb, its resources, and its installer, installed, upgraded and removed by
#            msiexec under wine; each test on an X server and in a wine prefix of its own.
#            PASSPLOT_SKIP_WINDOWS=1 builds only the core and its tests for Windows (the mingw
#            preset, build-mingw/) instead of the whole program;
#   fuzz     the fuzzers under clang with libFuzzer coverage, ASan and UBSan in build-fuzz/:
#            their seed corpus, then fuzz_number for 60 s and fuzz_click for 30 s;
#   asan     everything (core, window, tests) with ASan and UBSan in build-asan/, the whole
#            suite run there;
#   arm64    the program and every test for 64-bit ARM Linux in build-arm64/, with Debian's
#            arm64 Qt and MPFR beside the amd64 ones: the tests, the cross-build check and the
#            real program run under qemu-user. PASSPLOT_SKIP_ARM64=1 leaves it out;
#   web      the core in WebAssembly (build-web/), with MPFR and GMP for it built once from
#            Debian's sources into the cache: its tests and the cross-build check under node,
#            the page's two offline files, then the page's tests in Debian's Chromium and
#            its checks in Chromium, Firefox ESR and WebKitGTK (tests/web/run.sh).
#            PASSPLOT_SKIP_WEB=1 leaves it out;
#   debian13 Debian 13 ("trixie"): two roots made once with Debian's mmdebstrap into the cache
#            (tools/debian13.sh roots), then the stages that depend on the host's compiler and
#            Qt (release, fuzz, asan) in a clean clone in a copy of the one with the test set,
#            and the package of build/ installed in a copy of the one with the base system
#            alone: --version, and the window opened and closed on Xvfb (tools/debian13.sh
#            test, build-debian13/). PASSPLOT_SKIP_DEBIAN13=1 leaves it out;
# and last the release made once from a clean clone in another folder at another time, which
# must give the bytes this run built (tools/check-reproducible.sh).
# Each stage's wall time is printed as it ends, and the total at the end. A stage that cannot
# run here although its packages were installed above fails the run; a stage left out by its
# PASSPLOT_SKIP_* variable is said so, in its place and in the summary.
# A folder configured before keeps its build; each preset sets the same cache variables every
# time, so nothing is rebuilt that has not changed.
set -euo pipefail
cd "$(dirname "$0")/.."

run_start=$(date +%s)
stage_start=$run_start
timings=()
# Ends the current stage: its time, printed now and kept for the summary.
stage_done() {
  local now seconds
  now=$(date +%s)
  seconds=$((now - stage_start))
  timings+=("$(printf '%-44s %4d min %02d s' "$1" $((seconds / 60)) $((seconds % 60)))")
  printf '== %s: %d min %02d s\n' "$1" $((seconds / 60)) $((seconds % 60))
  stage_start=$now
}
# Says that a stage is left out, and why, now and in the summary.
stage_left_out() {
  timings+=("$(printf '%-44s left out: %s' "$1" "$2")")
  printf '== %s: left out: %s\n' "$1" "$2"
}

bash tools/install-packages.sh test
stage_done "packages"

# The presets leave the number of jobs to the machine.
jobs=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

echo "== The program and every test (build/)"
cmake --workflow --preset release
stage_done "release (build/)"

# The packages above install wine and MinGW-w64: without them the stage cannot run, which is
# a fault of this machine's setup, not a reason to pass without it.
wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null || true)
if [ -z "$wine" ] || ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "tools/test.sh: wine or MinGW-w64 (x86_64-w64-mingw32-g++-posix) is missing although" \
    "tools/install-packages.sh test installs them: the Windows stage cannot run" >&2
  exit 1
fi
echo "== MPFR and GMP for Windows (cached)"
bash tools/build-mpfr.sh mingw64 --jobs "$jobs"
stage_done "MPFR for Windows (once per machine)"
if [ -z "${PASSPLOT_SKIP_WINDOWS:-}" ]; then
  echo "== Qt for Windows (cached)"
  bash tools/build-qt-windows.sh --jobs "$jobs"
  stage_done "Qt for Windows (once per machine)"
  echo "== The program for Windows and every test under wine (build-windows/)"
  cmake --workflow --preset windows
  stage_done "windows (build-windows/)"
else
  stage_left_out "windows (build-windows/)" "PASSPLOT_SKIP_WINDOWS=1, the mingw preset instead"
  echo "== The core's tests for Windows, under $wine (build-mingw/)"
  cmake --workflow --preset mingw
  stage_done "mingw (build-mingw/)"
fi

echo "== Fuzzing: the fuzzers under clang with ASan and UBSan, their corpus, then fuzz_number and fuzz_click"
cmake --workflow --preset fuzz
bash fuzz/run.sh build-fuzz/fuzz fuzz_number 60 fuzz_click 30
stage_done "fuzz (build-fuzz/)"

echo "== The sanitizer build: every test under ASan and UBSan (build-asan/)"
cmake --workflow --preset asan
stage_done "asan (build-asan/)"

if [ -z "${PASSPLOT_SKIP_ARM64:-}" ]; then
  echo "== The program for arm64 and every test under qemu (build-arm64/)"
  bash tools/install-packages.sh arm64
  stage_done "arm64 packages (once per machine)"
  cmake --workflow --preset arm64
  stage_done "arm64 (build-arm64/)"
else
  stage_left_out "arm64 (build-arm64/)" "PASSPLOT_SKIP_ARM64=1"
fi

if [ -z "${PASSPLOT_SKIP_WEB:-}" ]; then
  echo "== MPFR and GMP for WebAssembly (cached)"
  bash tools/build-mpfr.sh wasm --jobs "$jobs"
  stage_done "MPFR for WebAssembly (once per machine)"
  echo "== The core in WebAssembly, its tests under node, the page in Chromium, Firefox and WebKit (build-web/)"
  cmake --workflow --preset web
  bash tests/web/run.sh
  stage_done "web (build-web/, Chromium, Firefox, WebKit)"
else
  stage_left_out "web (build-web/, Chromium, Firefox, WebKit)" "PASSPLOT_SKIP_WEB=1"
fi

if [ -z "${PASSPLOT_SKIP_DEBIAN13:-}" ]; then
  echo "== Debian 13: its roots (cached), the tests in a clean clone there, the package installed"
  bash tools/debian13.sh roots
  stage_done "Debian 13 roots (once per machine)"
  bash tools/debian13.sh test --jobs "$jobs"
  stage_done "debian13 (build-debian13/)"
  echo "== The apt repository: installed, upgraded and refused as a user meets it, in Debian 12 and 13 roots"
  bash tests/release/apt-install.sh
  stage_done "apt repository (Debian 12 and 13 roots)"
else
  stage_left_out "debian13 (build-debian13/)" "PASSPLOT_SKIP_DEBIAN13=1"
fi

echo "== Reproducible builds: a release from a clean clone against this run's (build-reproducible/)"
bash tools/check-reproducible.sh
stage_done "reproducible release"

echo "== Times"
printf '%s\n' "${timings[@]}"
total=$(($(date +%s) - run_start))
printf '%-44s %4d min %02d s\n' "total" $((total / 60)) $((total % 60))
