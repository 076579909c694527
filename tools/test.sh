#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine with every tool the tests use, then, each a workflow preset
# of CMakePresets.json (configure, build, ctest):
#   release  the program, every test and the benchmarks in build/;
#   mingw    the core and its tests cross-compiled for Windows in build-mingw/, run under wine
#            (where wine and MinGW-w64 are installed);
#   windows  the program itself for Windows in build-windows/, with Qt for Windows built once
#            from Debian's Qt source into a cache (tools/build-qt-windows.sh, about 40 minutes
#            on two cores the first time, nothing after): the window tests under wine on the
#            offscreen platform, the real passplot.exe under wine on Xvfb, its resources, and
#            its installer, installed, upgraded and removed by msiexec under wine
#            (PASSPLOT_SKIP_WINDOWS=1 leaves it out);
#   fuzz     the core and its tests under clang with libFuzzer coverage, ASan and UBSan in
#            build-fuzz/, then fuzz_number for 60 s and fuzz_click for 30 s from the seed corpus;
#   asan     everything (core, window, tests) with ASan and UBSan in build-asan/, the whole
#            suite run there;
# and last the release made twice from clean clones, which must give the same bytes
# (tools/check-reproducible.sh).
# A folder configured before keeps its build; each preset sets the same cache variables every
# time, so nothing is rebuilt that has not changed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh test

# The presets leave the number of jobs to the machine.
jobs=$(nproc 2>/dev/null || echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

echo "== The program and every test (build/)"
cmake --workflow --preset release

# MinGW-w64's posix variant is the one the toolchain file picks; ctest runs the tests under wine.
wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null || true)
if [ -n "$wine" ] && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "== The core's tests for Windows, under $wine (build-mingw/)"
  cmake --workflow --preset mingw

  # The first Qt build takes about 40 minutes on two cores; PASSPLOT_SKIP_WINDOWS=1 leaves this
  # stage out of a quick local run.
  if [ -z "${PASSPLOT_SKIP_WINDOWS:-}" ]; then
    echo "== The program for Windows: Qt for Windows (cached), then its tests and its installer's under wine (build-windows/)"
    bash tools/build-qt-windows.sh --jobs "$jobs"
    # Wine creates its windows (even Qt's hidden ones on the offscreen platform) on an X display.
    xvfb-run -a -s "-screen 0 1024x768x24" cmake --workflow --preset windows
  fi
fi

# fuzz/run.sh runs both fuzzers at once and prints executions and coverage.
echo "== Fuzzing: the core under clang with ASan and UBSan, then fuzz_number and fuzz_click"
cmake --workflow --preset fuzz
bash fuzz/run.sh build-fuzz/fuzz fuzz_number 60 fuzz_click 30

# Any UBSan report ends the process (-fno-sanitize-recover); leaks fail except those of the
# libraries below Qt named in tests/sanitizers/lsan.supp (the test preset sets the options).
# ctest runs the window tests on the offscreen platform (their ENVIRONMENT), as in build/.
echo "== The sanitizer build: every test under ASan and UBSan (build-asan/)"
cmake --workflow --preset asan

# The release of HEAD (tools/release.sh) built twice from clean clones, in two folders and at two
# times: the program, the Debian package, passplot.exe, the source archive and the SBOM must be
# the same bytes (diffoscope shows where they are not).
echo "== Reproducible builds: the release made twice (build-reproducible/)"
bash tools/check-reproducible.sh
