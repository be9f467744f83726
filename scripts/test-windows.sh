#!/usr/bin/env bash
# Builds the plain parts, their tests and cryoshrink-cli for Windows with the
# MinGW-w64 cross-compiler and runs the tests under Wine, headless, in a
# prefix inside the build folder (build-windows/). The .exe's icon is drawn by
# the native build (build/), which draws it first where it has not yet.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja >/dev/null
fi
cmake --build build -j"$jobs" --target cs_icons >/dev/null

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCS_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake \
  -DCS_WINDOWS_ICON="$PWD/build/icons/cryoshrink.ico" >/dev/null
cmake --build build-windows -j"$jobs"

# The tests keep one Wine server running; it goes with them.
wine=$(sed -n 's/^CS_WINE:FILEPATH=//p' build-windows/CMakeCache.txt)
if [ -n "$wine" ]; then
  trap 'WINEPREFIX="$PWD/build-windows/wine-prefix" "$(dirname "$wine")/wineserver" -k 2>/dev/null || true' EXIT
fi
# One test at a time: Wine now and then fails to start a program while
# another starts the same one ("Can't recognize ... as an internal or external
# command"), which says nothing of the tool. On a busy machine Wine also
# loses a program now and then with no output at all, so what failed runs
# once more: a fault of the tool fails both times.
(cd build-windows && { ctest --output-on-failure -j1 ||
  ctest --rerun-failed --output-on-failure -j1; })
