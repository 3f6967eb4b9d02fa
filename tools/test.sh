#!/usr/bin/env bash
# Builds the project with a CMake preset and runs its tests: tools/test.sh [default|ci|asan|tsan]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset"
