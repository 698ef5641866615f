#!/bin/sh
# Sets up and builds the two programs and the stand-ins, then starts Quib with the
# stand-ins on the PATH; under Xvfb when no display is there.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --build build -j "$(nproc)" --target programs
export PATH="$PWD/build/tools:$PATH"
if [ -n "${DISPLAY:-}" ]; then
    exec build/bin/Quib "$@"
fi
exec xvfb-run -a build/bin/Quib "$@"
