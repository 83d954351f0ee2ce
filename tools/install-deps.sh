#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked, so that a
# machine that already has them starts at once. As root, on Debian 12 or 13
# (Ubuntu 24.04 has Debian 12's names).
#
#   tools/install-deps.sh build            build the programs and the Debian package
#   tools/install-deps.sh test             that and everything ./test.sh runs (the default)
#   tools/install-deps.sh window-tests     build, and the window's and the package's tests
#                                          (what ./test.sh runs inside its Debian 13 root)
#   tools/install-deps.sh web              build and serve the web page (./run.sh --web)
#   tools/install-deps.sh web-tests        that and the browser its tests drive (web/tests/)
#   tools/install-deps.sh virtual-screen   Xvfb, for xvfb-run on a machine without a display
#   tools/install-deps.sh screen-reader    Orca and what tools/orca-transcript.sh runs it on
set -euo pipefail

# The release decides the few names that differ (below).
release_id=unknown release_version=unknown release_name="this system"
if [ -r /etc/os-release ]; then
  # shellcheck disable=SC1091
  release_id=$(. /etc/os-release && echo "${ID:-unknown}")
  release_version=$(. /etc/os-release && echo "${VERSION_ID:-unknown}")
  release_name=$(. /etc/os-release && echo "${PRETTY_NAME:-$release_id $release_version}")
fi

# Building the programs and the .deb, and running them from the build tree (the
# outline fonts for scaled screens, Qt's Portuguese texts).
build_packages=(
  cmake ninja-build g++ qt6-base-dev libxcb1-dev libwayland-dev pkg-config fonts-wine
  dpkg-dev file
  fonts-liberation2 qt6-translations-l10n
)

# The web page: the core compiled to WebAssembly, the window face turned
# into outlines. Its browser tests add node and npm for puppeteer-core, on
# Debian's chromium (chromium-l10n gives it the pt-BR locale); serving the
# page needs no browser. npm is asked for only where no npm is there:
# NodeSource's nodejs brings its own.
web_packages=(emscripten nodejs python3-fonttools)
web_test_packages=(chromium chromium-l10n)

# The tests of the dev preset that meet the window and the package: the test
# programs, the virtual X server with a window manager, weston, the screen
# reader's bus, the desktop entry's and metainfo's validators, the manual
# pages; and the package's checks (lintian, hardening-check from devscripts).
window_test_packages=(
  libgtest-dev libbenchmark-dev
  locales python3 mount
  xvfb xauth openbox x11-utils
  weston xwayland qt6-wayland
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
  appstream desktop-file-utils man-db
  lintian devscripts
)

# What ./test.sh needs beyond those: add the packages of new tests here. The
# LLVM packages are the unversioned ones, which follow the release's clang
# (14 on Debian 12, 19 on Debian 13, 18 on Ubuntu 24.04); clang-format is the
# one release the formatting is pinned to (below).
test_packages=(
  clang libclang-rt-dev libc++-dev libc++abi-dev
  g++-mingw-w64-x86-64-posix wine wine64 nsis zip
  crossbuild-essential-arm64 qemu-user libgtest-dev:arm64 qt6-base-dev:arm64 libwayland-dev:arm64
  emscripten nodejs
)
# Packages of another processor (name:arch) come from Debian's multiarch: the
# architecture is added before the one update.
test_architectures=(arm64)

# Names that differ between releases, and what is missing where.
#  - clang-format: tools/check-format.sh needs release 14 exactly (another
#    release lays some lines out differently); Debian 13 packages 19 only.
#  - sway and grim: the fractional scales (1.25, 1.5, 1.75) need Qt 6.5 or
#    later, which Debian 12 and Ubuntu 24.04 (Qt 6.4) do not have, so their
#    tests run where Qt has it.
#  - mmdebstrap and Debian's keys: ./test.sh makes a Debian 13 root to test
#    the window and the package there too (tools/test-in-debian13.sh).
case "$release_id $release_version" in
  "debian 12" | "ubuntu 24.04")
    test_packages+=(clang-format-14 mmdebstrap debian-archive-keyring)
    ;;
  "debian 13")
    window_test_packages+=(sway grim)
    unavailable=("clang-format-14: ./test.sh skips the formatting check (tools/check-format.sh), which runs on Debian 12")
    ;;
  *)
    test_packages+=(clang-format-14 mmdebstrap debian-archive-keyring)
    echo "install-deps: $release_name is neither Debian 12 nor 13: asking for Debian 12's package names" >&2
    ;;
esac

virtual_screen_packages=(xvfb xauth)

# Not for ./test.sh: Orca brings a whole speech stack.
screen_reader_packages=(orca xvfb openbox dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)

usage() {
  echo "usage: $0 [build|test|window-tests|web|web-tests|virtual-screen|screen-reader]..." >&2
  exit 2
}

wanted=()
architectures=()
says_unavailable=false
[ $# -gt 0 ] || set -- test
for group in "$@"; do
  case "$group" in
    build) wanted+=("${build_packages[@]}") ;;
    web)
      wanted+=("${web_packages[@]}")
      command -v npm >/dev/null || wanted+=(npm)
      ;;
    web-tests)
      wanted+=("${build_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}")
      command -v npm >/dev/null || wanted+=(npm)
      ;;
    window-tests) wanted+=("${build_packages[@]}" "${window_test_packages[@]}") ;;
    test)
      wanted+=("${build_packages[@]}" "${window_test_packages[@]}" "${test_packages[@]}"
        "${web_packages[@]}" "${web_test_packages[@]}")
      command -v npm >/dev/null || wanted+=(npm)
      architectures+=("${test_architectures[@]}")
      says_unavailable=true
      ;;
    virtual-screen) wanted+=("${virtual_screen_packages[@]}") ;;
    screen-reader) wanted+=("${screen_reader_packages[@]}") ;;
    *) usage ;;
  esac
done

if $says_unavailable; then
  for line in "${unavailable[@]+"${unavailable[@]}"}"; do
    echo "install-deps: not packaged for $release_name: $line" >&2
  done
fi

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
  for arch in "${architectures[@]+"${architectures[@]}"}"; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
  done
  apt-get update
  # A name this release does not have is named as such, not left to apt's
  # "unable to locate package".
  absent=()
  for p in "${missing[@]}"; do
    [ -n "$(apt-cache policy "$p" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '(none)')" ] ||
      absent+=("$p")
  done
  if [ ${#absent[@]} -gt 0 ]; then
    echo "install-deps: not packaged for $release_name: ${absent[*]}" >&2
    exit 1
  fi
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
