#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DHED_SANITIZE=OFF \
    -DHED_BUILD_TESTS=OFF -DHED_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build --parallel "$(nproc)"

# The game finds its assets in ../assets, relative to where it runs.
cd build/bin
exec ./HollowEstateDreads "$@"
