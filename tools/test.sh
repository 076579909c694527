#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds passplot and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh

jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"
