#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing,
# so that a machine that already has them starts building at once.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format-14
  libgtest-dev libbenchmark-dev
  qt6-base-dev fonts-wine fonts-liberation2
  locales python3 mount
  xvfb xauth openbox x11-utils
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
  dpkg-dev file appstream desktop-file-utils man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run as root, or install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
