#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal
# build, then the same tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# then a short fuzzing run of the number reader.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== formatting (clang-format 14, .clang-format) =="
tools/check-format.sh

echo "== build and test =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLAGORAL_SANITIZE=ON -DLAGORAL_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing the number reader (libFuzzer, 60 s) =="
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLAGORAL_BUILD_FUZZ=ON -DLAGORAL_BUILD_UI=OFF -DLAGORAL_BUILD_TESTS=OFF -DLAGORAL_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target parse_number_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
build-fuzz/tests/fuzz/parse_number_fuzz -max_total_time=60 -max_len=5000 -print_final_stats=1 \
  -dict=tests/fuzz/number.dict "$corpus" tests/fuzz/corpus

echo "== Debian package: build, install, run, remove =="
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAGORAL_BUILD_TESTS=OFF -DLAGORAL_BUILD_BENCH=OFF
cmake --build build-package -j "$jobs"
rm -f build-package/lagoral_*.deb
(cd build-package && cpack)
packaging/check-installed-package.sh build-package/lagoral_*.deb
