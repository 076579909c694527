#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds passplot and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" --target passplot
exec ./build/app/passplot
