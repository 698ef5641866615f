#!/bin/sh
# Sets up and builds everything, then runs every test with the stand-ins on the PATH.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --build build -j "$(nproc)"
export PATH="$PWD/build/tools:$PATH"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir build --output-on-failure -j "$(nproc)"
