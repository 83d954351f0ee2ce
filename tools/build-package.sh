#!/usr/bin/env bash
# Builds the release Debian package of Lagoral with Debian's hardening flags
# and prints the path of the .deb as its last line.
#
#   tools/build-package.sh [DIR]      (DIR: the build directory, default build-package)
#
# Needs the packages of "tools/install-deps.sh build".
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}

# Debian's flags for its own packages (dpkg-buildflags), all hardening on; the
# compiler of Debian 12 adds stack-clash and control-flow protection only when
# asked, so they are asked for here.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags="$(dpkg-buildflags --get CXXFLAGS) -fstack-clash-protection -fcf-protection"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The release build of CMakePresets.json (preset "package"), in DIR.
cmake --preset package -B "$dir" \
  "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_STRIP=$PWD/packaging/strip-for-debian.sh" >&2
cmake --build "$dir" >&2
rm -f "$dir"/lagoral_*.deb
(cd "$dir" && cpack -G DEB) >&2
debs=("$dir"/lagoral_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "build-package: no single .deb in $dir" >&2; exit 1; }
realpath "${debs[0]}"
