#!/usr/bin/env bash
# Installs what is missing, builds Lagoral and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAGORAL_BUILD_TESTS=OFF -DLAGORAL_BUILD_BENCH=OFF >/dev/null
cmake --build build --target lagoral-calc
exec build/cli/lagoral-calc -- 60 30 40
