#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, run and test the
# program; packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  qt6-base-dev
  fonts-wine fonts-dejavu-core fontconfig locales
  xvfb xauth imagemagick poppler-utils ghostscript
  cups cups-client cups-bsd printer-driver-cups-pdf libcups2-dev
  dpkg-dev file lintian
  g++-mingw-w64-x86-64-posix googletest wine64
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The windows are drawn for Tahoma; the free metric-compatible one ships
# outside fontconfig's folders. Only its regular face is linked: its bold
# face is drawn no heavier than the regular one, so bold captions would not
# stand out; without it the bold is made from the regular face. A Tahoma
# installed otherwise is left alone, and without any the program falls back
# to a near sans serif by itself.
fontdir=/usr/local/share/fonts/cryoshrink
if [ -f /usr/share/wine/fonts/tahoma.ttf ] &&
   ! fc-list : file family | grep -i 'tahoma' | grep -vq "$fontdir" &&
   { [ ! -e "$fontdir/tahoma.ttf" ] || [ -e "$fontdir/tahomabd.ttf" ]; }; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo mkdir -p "$fontdir"
  $sudo ln -sf /usr/share/wine/fonts/tahoma.ttf "$fontdir/"
  $sudo rm -f "$fontdir/tahomabd.ttf"
  $sudo fc-cache -f >/dev/null
fi
