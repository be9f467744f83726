#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the full
# build, then every test again under the address and undefined behaviour
# sanitizers, then the Debian package made from the full
# build, installed into a folder of its own, and last the Windows build of the
# plain parts and the command-line tool with its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
[ -x scripts/setup-printer.sh ] && scripts/setup-printer.sh

jobs=$(nproc)

# The options are given, not left to the cache: scripts/run.sh builds the
# same folder without tests.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCS_WERROR=ON \
  -DCS_BUILD_TESTS=ON -DCS_BUILD_BENCH=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

# The windows too: their handlers and the ownership of their objects run
# under the sanitizers, leak checks included.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCS_SANITIZE=ON -DCS_BUILD_GUI=ON \
  -DCS_BUILD_TESTS=ON -DCS_BUILD_BENCH=OFF -DCS_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

scripts/test-package.sh build
scripts/test-windows.sh
