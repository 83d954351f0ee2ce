#!/usr/bin/env bash
# Checks the cross-built arm64 package without installing it (the build
# machine is not arm64): its architecture and dependencies, that it holds the
# same files as a package for the build machine would, that its programs are
# arm64 code, and, under qemu-user, that its lagoral-calc prints the same texts
# as the build machine's and its window program starts.
# Usage: check-arm64-package.sh lagoral_VERSION+debN_arm64.deb NATIVE_LAGORAL_CALC VERSION
set -euo pipefail
deb=$1
native_calc=$2
version=$3
qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)

fail() {
  echo "arm64 package: $*" >&2
  exit 1
}

# The package's version is the program's with the release it is built for
# (1.0.0+deb12), and so is its file's name.
package_version=$(dpkg-deb -f "$deb" Version)
[[ "$package_version" =~ ^"$version"(\+deb[0-9]+|\+ubuntu[0-9.]+)?$ ]] || fail "version $package_version"
[ "$(basename "$deb")" = "lagoral_${package_version}_arm64.deb" ] || fail "file name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "architecture $(dpkg-deb -f "$deb" Architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libc6 libstdc++6; do
  [[ "$depends" == *"$library"* ]] || fail "no dependency on $library: $depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for file in usr/bin/lagoral usr/bin/Lagoral usr/bin/lagoral-calc \
  usr/share/applications/io.lagoral.Lagoral.desktop usr/share/metainfo/io.lagoral.Lagoral.metainfo.xml \
  usr/share/man/man1/lagoral.1.gz usr/share/man/man1/lagoral-calc.1.gz usr/share/doc/lagoral/copyright \
  usr/share/icons/hicolor/scalable/apps/io.lagoral.Lagoral.svg; do
  [ -e "$root/$file" ] || fail "missing /$file"
done
for program in Lagoral lagoral-calc; do
  file -b "$root/usr/bin/$program" | grep -q 'ARM aarch64' || fail "/usr/bin/$program is not arm64 code"
done

# The worked examples, a failure after some rows, and a text that is no number.
for dimensions in "80,5 35,2 45,7" "60 30 40" "60 0 40" "1E4999 1 1" "-60 30 0"; do
  # shellcheck disable=SC2086 # the dimensions are three words
  expected=$("$native_calc" --decimal-mark , --tsv -- $dimensions 2>&1 || true)
  # shellcheck disable=SC2086
  actual=$("${qemu[@]}" "$root/usr/bin/lagoral-calc" --decimal-mark , --tsv -- $dimensions 2>&1 || true)
  [ "$actual" = "$expected" ] || fail "lagoral-calc $dimensions differs from the build machine's"
done
[ "$(QT_QPA_PLATFORM=offscreen "${qemu[@]}" "$root/usr/bin/lagoral" --version)" = "Lagoral $version" ] ||
  fail "the window program does not start under qemu"
echo "arm64 package: $(basename "$deb") checked"
