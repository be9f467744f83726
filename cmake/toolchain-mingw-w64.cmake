# Builds the Windows programs on Debian with the MinGW-w64 cross-compiler
# (g++-mingw-w64-x86-64-posix):
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake
#   cmake --build build-windows --target cryoshrink-cli
#
# Without a Qt for Windows only the plain parts and cryoshrink-cli are built.
# Where Wine is installed (wine64) the tests run under it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(cs_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${cs_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${cs_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${cs_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${cs_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own libraries are linked in, so a program runs with nothing
# beside it but its data files.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine runs the programs of the build (the tests, the scrambling of the
# materials list); cmake/wine.cmake wraps it for a prefix in the build folder.
find_program(CS_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
