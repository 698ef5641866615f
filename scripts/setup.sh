#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build and test both programs,
# then configures the project into build/. Safe to run again. The run and the test
# script configure build/ alike, so switching between them rebuilds nothing that
# did not change; WARNINGS_AS_ERRORS=ON in the environment (CI) turns the
# project's warnings into errors.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev \
fonts-dejavu-core arj zip unzip xvfb xauth tzdata xdg-utils locales"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $p"
done
if [ -n "$missing" ]; then
    apt-get -o DPkg::Lock::Timeout=120 update
    apt-get -o DPkg::Lock::Timeout=120 install -y --no-install-recommends $missing
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS="${WARNINGS_AS_ERRORS:-OFF}"
