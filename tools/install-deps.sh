#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked, so that a
# machine that already has them starts at once. As root, on Debian 12.
#
#   tools/install-deps.sh build            build the programs and the Debian package
#   tools/install-deps.sh test             that and everything ./test.sh runs (the default)
#   tools/install-deps.sh web              build and serve the web page (./run.sh --web)
#   tools/install-deps.sh virtual-screen   Xvfb, for xvfb-run on a machine without a display
#   tools/install-deps.sh screen-reader    Orca and what tools/orca-transcript.sh runs it on
set -euo pipefail

# Building the programs and the .deb, and running them from the build tree (the
# outline fonts for scaled screens, Qt's Portuguese texts).
build_packages=(
  cmake ninja-build g++ qt6-base-dev libxcb1-dev libwayland-dev pkg-config fonts-wine
  dpkg-dev file
  fonts-liberation2 qt6-translations-l10n
)

# The web page: the core compiled to WebAssembly, the window face turned
# into outlines, and the browser tests (node and npm for puppeteer-core, on
# Debian's chromium; chromium-l10n gives it the pt-BR locale). npm is asked
# for only where no npm is there: NodeSource's nodejs brings its own.
web_packages=(emscripten nodejs python3-fonttools chromium chromium-l10n)

# What ./test.sh needs beyond building: add the packages of new tests here.
test_packages=(
  clang libclang-rt-14-dev clang-format-14 libc++-14-dev libc++abi-14-dev
  libgtest-dev libbenchmark-dev
  locales python3 mount
  xvfb xauth openbox x11-utils
  weston xwayland qt6-wayland
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
  appstream desktop-file-utils man-db
  lintian devscripts
  g++-mingw-w64-x86-64-posix wine wine64 nsis zip
  crossbuild-essential-arm64 qemu-user libgtest-dev:arm64 qt6-base-dev:arm64 libwayland-dev:arm64
  emscripten nodejs
)
# Packages of another processor (name:arch) come from Debian's multiarch: the
# architecture is added before the one update.
test_architectures=(arm64)

virtual_screen_packages=(xvfb xauth)

# Not for ./test.sh: Orca brings a whole speech stack.
screen_reader_packages=(orca xvfb openbox dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)

usage() {
  echo "usage: $0 [build|test|web|virtual-screen|screen-reader]..." >&2
  exit 2
}

wanted=()
architectures=()
[ $# -gt 0 ] || set -- test
for group in "$@"; do
  case "$group" in
    build) wanted+=("${build_packages[@]}") ;;
    web)
      wanted+=("${web_packages[@]}")
      command -v npm >/dev/null || wanted+=(npm)
      ;;
    test)
      wanted+=("${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}")
      command -v npm >/dev/null || wanted+=(npm)
      architectures+=("${test_architectures[@]}")
      ;;
    virtual-screen) wanted+=("${virtual_screen_packages[@]}") ;;
    screen-reader) wanted+=("${screen_reader_packages[@]}") ;;
    *) usage ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root: apt-get install ${missing[*]}" >&2
    echo "(or, from a user allowed to: sudo $0 $*)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  for arch in "${architectures[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
  done
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
