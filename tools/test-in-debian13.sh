#!/usr/bin/env bash
# Builds and tests Lagoral on Debian 13 from a Debian 12 machine: makes a
# Debian 13 root from Debian's packages (mmdebstrap), installs what building,
# the window's tests and the package's checks need there (tools/install-deps.sh
# window-tests, run inside the root), builds the dev preset and runs its tests
# (every one but the slow ones: the window's pictures at 96 and 144 dpi,
# weston at scales 1 and 2, the screen reader through AT-SPI, the metainfo
# and the desktop entry..., and those that need sway and grim, which the
# root has for Qt 6.8's fractional scales), then builds
# the Debian 13 package and checks, installs, starts and removes it there.
# As root.
#
#   tools/test-in-debian13.sh [DIR]             all of it (DIR: default build-debian13)
#   tools/test-in-debian13.sh --prepare [DIR]   only the root and its packages
#
# ./test.sh prepares the root in the background while it builds for Debian
# 12 (mostly downloading and unpacking), then runs the rest.
#
# DIR/root is the root; it is kept once complete, and the next run installs
# only what is missing. The tree is copied into it (DIR/root/src/lagoral),
# so its build folders (build/, build-package/) are Debian 13's own and never
# meet Debian 12's. Each step says how long it took, and the processor time
# it took (user + system, of both cores).
set -euo pipefail
cd "$(dirname "$0")/.."
prepare_only=false
if [ "${1:-}" = --prepare ]; then
  prepare_only=true
  shift
fi
dir=$(realpath -m "${1:-build-debian13}")
root=$dir/root
suite=trixie
mirror=http://deb.debian.org/debian
security=http://deb.debian.org/debian-security

fail() {
  echo "test-in-debian13: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "run as root (mmdebstrap and chroot)"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing (tools/install-deps.sh test)"

# In the root, in mount and PID namespaces of its own: its mounts (/proc,
# /sys, /dev, a fresh /run) and every process it starts (X servers,
# compositors, buses) end with it, however it ends. /tmp is the machine's:
# xvfb-run picks a free display by the lock files there, and the displays of
# the machine and the root share one namespace of sockets.
in_root() {
  local pass=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8)
  local var
  # Settings of the caller that the builds and tests honour.
  for var in CTEST_PARALLEL_LEVEL CMAKE_BUILD_PARALLEL_LEVEL; do
    [ -z "${!var:-}" ] || pass+=("$var=${!var}")
  done
  unshare --mount --pid --fork --kill-child --propagation private bash -c '
    set -euo pipefail
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --bind /tmp "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    exec chroot "$root" /usr/bin/env -i "$@"
  ' in-root "$root" "${pass[@]}" bash -c "set -euo pipefail; cd /src/lagoral; $1"
}

# step LABEL COMMAND...: runs it and says how long it took.
step() {
  local label=$1
  shift
  echo "-- $label"
  local TIMEFORMAT="-- $label: %0R s (processor: %0U s user, %0S s system)"
  time "$@"
}

make_root() {
  [ ! -e "$root/.lagoral-root-complete" ] || return 0
  # Made beside its place and moved there at the end, so that an interrupted
  # run leaves none that looks complete. dpkg's unsafe I/O: after a crash
  # the root is made anew, not recovered.
  rm -rf "$root" "$root.new"
  mkdir -p "$dir"
  mmdebstrap --variant=apt --mode=root --dpkgopt=force-unsafe-io \
    --aptopt='APT::Install-Recommends "false"' --aptopt='Acquire::Languages "none"' \
    "$suite" "$root.new" \
    "deb $mirror $suite main" "deb $mirror $suite-updates main" "deb $security $suite-security main"
  # No database of manual pages rebuilt after each install: nothing here
  # searches them (man finds pages by their paths).
  echo 'man-db man-db/auto-update boolean false' | chroot "$root.new" debconf-set-selections
  touch "$root.new/.lagoral-root-complete"
  mv "$root.new" "$root"
}

# The tree as git has it (with files not yet committed, not the ignored
# ones). A second run builds only what changed: its build folders are kept,
# and only the files whose content changed are written anew, with the time
# of the copy (a file's own time can be older than the last build's).
copy_tree() {
  local src=$root/src/lagoral fresh=$root/src/lagoral.fresh f
  rm -rf "$fresh"
  mkdir -p "$src" "$fresh"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
      tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$fresh"
  else
    tar --exclude='./build*' --exclude=./web/node_modules -cf - . | tar -xf - -C "$fresh"
  fi
  (cd "$src" && find . -path './build*' -prune -o \( -type f -o -type l \) -print0) |
    while IFS= read -r -d '' f; do
      [ -e "$fresh/$f" ] || [ -L "$fresh/$f" ] || rm -f "$src/$f"
    done
  (cd "$fresh" && find . \( -type f -o -type l \) -print0) |
    while IFS= read -r -d '' f; do
      if [ -L "$fresh/$f" ] || [ -L "$src/$f" ] || ! cmp -s "$fresh/$f" "$src/$f"; then
        mkdir -p "$(dirname "$src/$f")"
        rm -f "$src/$f"
        cp -P "$fresh/$f" "$src/$f"
      fi
    done
  rm -rf "$fresh"
}

step "Debian 13 root (mmdebstrap $suite, $mirror)" make_root
step "tree copied into the root" copy_tree
step "packages: tools/install-deps.sh window-tests, in the root" in_root 'tools/install-deps.sh window-tests'
$prepare_only && exit 0

step "dev preset: configure and build, in the root" in_root 'cmake --preset dev >/dev/null && cmake --build --preset dev'

# The tests this stage is for: each must be there, not left out because a
# tool was missing when cmake looked for it.
expected_tests=(WindowPicture.96dpi WindowPicture.144dpi WindowUnderWestonAtScale1 WindowUnderWestonAtScale2
  ScreenReaderThroughAtSpi WindowUnderX11WithOpenbox Packaging.MetainfoValid Packaging.DesktopEntryValid)
step "dev preset: tests, in the root" in_root "
  listed=\$(ctest --preset dev -N)
  for name in ${expected_tests[*]}; do
    grep -q \" \$name\\\$\" <<<\"\$listed\" || { echo \"test-in-debian13: no test \$name on Debian 13\" >&2; exit 1; }
  done
  ctest --preset dev"

step "Debian 13 package: tools/build-package.sh, in the root" in_root 'tools/build-package.sh build-package'
step "Debian 13 package: lintian, hardening-check, install, run, remove, in the root" in_root '
  deb=$(echo build-package/lagoral_*+deb13_amd64.deb)
  packaging/check-package-quality.sh "$deb"
  packaging/check-installed-package.sh "$deb"'

# The package beside the tree's other builds, with the name a keeper tells
# apart from the Debian 12 one.
debs=("$root"/src/lagoral/build-package/lagoral_*+deb13_amd64.deb)
[ -f "${debs[0]}" ] || fail "no Debian 13 package in $root/src/lagoral/build-package"
rm -f "$dir"/lagoral_*.deb
cp "${debs[0]}" "$dir/"
echo "Debian 13 package: $dir/$(basename "${debs[0]}")"
