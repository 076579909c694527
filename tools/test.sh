#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds passplot and runs every test; where wine is
# installed, also the core's tests cross-compiled for Windows (build-mingw/).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh

jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

# The core on Windows: MinGW-w64 builds it and its tests, ctest runs them under wine.
wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null || true)
if [ -n "$wine" ] && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "== The core's tests for Windows, under $wine"
  # A configured folder keeps its toolchain; --no-warn-unused-cli stops the warning on reruns.
  cmake --no-warn-unused-cli -S . -B build-mingw --toolchain cmake/toolchain-mingw64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DPASSPLOT_APP=OFF -DPASSPLOT_BENCH=OFF
  cmake --build build-mingw --parallel "$jobs"
  ctest --test-dir build-mingw --output-on-failure --parallel "$jobs"
fi

# Fuzzing (clang, libFuzzer): the core and its tests built with ASan, UBSan and coverage in
# build-fuzz/, the tests and the seed corpus run there, then each fuzzer for a bounded time
# from its seed corpus, both at once (fuzz/run.sh prints executions and coverage).
echo "== Fuzzing: the core under clang with ASan and UBSan, then fuzz_number and fuzz_click"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPASSPLOT_FUZZ=ON -DPASSPLOT_APP=OFF -DPASSPLOT_BENCH=OFF
cmake --build build-fuzz --parallel "$jobs"
ctest --test-dir build-fuzz --output-on-failure --parallel "$jobs"
bash fuzz/run.sh build-fuzz/fuzz fuzz_number 60 fuzz_click 30

# The sanitizer build: everything (core, window, tests) with ASan and UBSan in build-asan/, and
# the whole test suite run there (the window tests set the offscreen platform themselves).
# Any UBSan report ends the process (-fno-sanitize-recover); leaks fail except those of the
# libraries below Qt named in tests/sanitizers/lsan.supp.
echo "== The sanitizer build: every test under ASan and UBSan"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPASSPLOT_SANITIZE=ON \
  -DPASSPLOT_BENCH=OFF
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
