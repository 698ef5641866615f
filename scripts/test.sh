#!/bin/sh
# Sets up and builds, then runs every test with the stand-ins on the PATH.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh -DWARNINGS_AS_ERRORS=ON
export PATH="$PWD/build/tools:$PATH"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir build --output-on-failure -j "$(nproc)"
