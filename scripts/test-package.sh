#!/usr/bin/env bash
# Makes the Debian package from a configured and built build folder (default
# build/), unpacks it into a fresh root and checks the installed programs from
# there: cryoshrink-cli calc gives the expected results, both programs find
# the materials list in the installed data folder, cryoshrink starts (on Qt's
# offscreen platform), the package depends on what the programs need and
# leaves the machine's fonts alone, the programs are hardened, and lintian
# finds no error, no missing hardening and no missing manual page in it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$build/package-check
rm -rf "$work" "$build/packages"
mkdir -p "$work/root"

(cd "$build" && cpack -G DEB -B "$build/packages" >/dev/null)
deb=$(ls "$build"/packages/cryoshrink_*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
bin=$root/usr/bin
data=$root/usr/share/cryoshrink

fail() {
  echo "test-package: $*" >&2
  exit 1
}

[ -f "$data/metalEnc.dat" ] || fail "no materials list in /usr/share/cryoshrink"
[ ! -e "$bin/metalEnc.dat" ] || fail "the materials list lies among the programs"
[ -f "$root/usr/share/applications/cryoshrink.desktop" ] || fail "no desktop entry"
grep -qx 'Exec=cryoshrink %f' "$root/usr/share/applications/cryoshrink.desktop" ||
  fail "the desktop entry takes no file"
grep -q 'glob pattern="\*.case"' "$root/usr/share/mime/packages/cryoshrink.xml" ||
  fail "no .case type for the file managers"
for size in 16 32 48 256; do
  [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/cryoshrink.png" ] || fail "no ${size}px icon"
done

env -u LC_ALL -u LANG -u LC_NUMERIC "$bin/cryoshrink-cli" calc \
  tests/cli/cases/shrinkage_immersion.case > "$work/calc.out" ||
  fail "cryoshrink-cli calc failed"
cmp -s "$work/calc.out" tests/cli/cases/shrinkage_immersion.case.expected ||
  fail "cryoshrink-cli calc gave other results: $(diff "$work/calc.out" tests/cli/cases/shrinkage_immersion.case.expected)"

"$bin/cryoshrink-cli" materials decode > "$work/list.csv" 2> "$work/decode.err" ||
  fail "cryoshrink-cli materials decode: $(cat "$work/decode.err")"
grep -qF "$data/metalEnc.dat" "$work/decode.err" ||
  fail "cryoshrink-cli did not read the installed list: $(cat "$work/decode.err")"
cmp -s "$work/list.csv" data/materials.csv || fail "the installed list is not data/materials.csv"

QT_QPA_PLATFORM=offscreen "$bin/cryoshrink" --check-materials > "$work/check.out" 2>&1 ||
  fail "cryoshrink --check-materials: $(cat "$work/check.out")"
grep -qF "read from $data/metalEnc.dat" "$work/check.out" ||
  fail "cryoshrink did not read the installed list: $(cat "$work/check.out")"

# The intro dialog waits for the user: still running after a few seconds is
# a program that started.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$bin/cryoshrink" > "$work/start.out" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "cryoshrink ended with status $status: $(cat "$work/start.out")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6 libstdc++6; do
  grep -q "$needed" <<< "$depends" || fail "the package does not depend on $needed: $depends"
done
# The program loads Wine's Tahoma for itself where it is installed and does
# without it; no font of the machine's is added or linked.
! grep -q fonts-wine <<< "$depends" || fail "the package depends on fonts-wine: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in cups fonts-wine; do
  grep -q "$wanted" <<< "$recommends" || fail "the package does not recommend $wanted: $recommends"
done
fontfiles=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -E '/fonts/|\.(ttf|otf|pcf)' || true)
[ -z "$fontfiles" ] || fail "the package installs fonts: $fontfiles"

# Debian's hardening: read-only relocations bound at start, the stack
# protector and fortified C library calls in every program.
for program in "$bin"/*; do
  name=$(basename "$program")
  readelf -lW "$program" | grep -q GNU_RELRO || fail "$name has no read-only relocations"
  readelf -dW "$program" | grep -qE 'BIND_NOW|FLAGS_1.*NOW' || fail "$name is not bound at start"
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q __stack_chk_fail <<< "$symbols" || fail "$name has no stack protector"
  grep -qE '__[a-z0-9_]+_chk(@| )' <<< "$symbols" || fail "$name calls no fortified function"
done

lintian --pedantic --display-info --fail-on error "$deb" > "$work/lintian.txt" 2>&1 ||
  fail "lintian found errors: $(cat "$work/lintian.txt")"
if grep -E ' (hardening-[a-z-]+|no-manual-page)( |$)' "$work/lintian.txt"; then
  fail "lintian finds the programs unhardened or without a manual page"
fi
echo "test-package: $(basename "$deb") installs and runs; lintian:"
sed 's/^/  /' "$work/lintian.txt"
