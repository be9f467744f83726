#!/usr/bin/env bash
# Builds the plain parts, their tests and cryoshrink-cli for Windows with the
# MinGW-w64 cross-compiler and runs the tests under Wine, headless, in a
# prefix inside the build folder (build-windows/).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCS_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake >/dev/null
cmake --build build-windows -j"$jobs"
(cd build-windows && ctest --output-on-failure -j"$jobs")
