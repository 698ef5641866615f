#!/bin/sh
# Sets up and builds, then starts Quib with the stand-ins on the PATH; under
# Xvfb when no display is there.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
export PATH="$PWD/build/tools:$PATH"
if [ ! -x build/bin/Quib ]; then
    echo "Quib is not built yet: the build above made the libraries and tests only."
    exit 0
fi
if [ -n "${DISPLAY:-}" ]; then
    exec build/bin/Quib "$@"
fi
exec xvfb-run -a build/bin/Quib "$@"
