#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then runs the workflow
# presets of CMakePresets.json: the normal build with every test (the slow
# ones too), the same tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# the core and lagoral-calc on the portable arithmetic (sanitizers on) with
# their texts compared to the x87 build's, the same cross-built for arm64 and
# run under qemu-user, the same as WebAssembly under node, the web page built
# on it and tested in Debian's chromium, the arm64 Debian package, the core,
# layout and lagoral-calc built with clang and libc++, the fuzz build with a
# short fuzzing run of the number reader, the Windows programs (ui-win32/ and
# lagoral-calc) cross-built with MinGW-w64 with their tests under Wine (the
# window driven from outside, screenshots at 96 and 144 dpi) and the
# installer, the same on the portable arithmetic with lagoral-calc's texts
# compared to Linux's, and the Debian package, built, installed, checked and
# removed.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "== formatting (clang-format 14, .clang-format) =="
tools/check-format.sh

echo "== build and test (workflow dev-full) =="
cmake --workflow --preset dev-full

echo "== portable arithmetic: core and lagoral-calc tests, same texts as the x87 (workflow portable) =="
cmake --workflow --preset portable
tests/cli/tsv_batch.sh 5000 -- build/cli/lagoral-calc >build-portable/batch-x87.txt
ASAN_OPTIONS=detect_leaks=0 tests/cli/tsv_batch.sh 5000 -- build-portable/cli/lagoral-calc >build-portable/batch-portable.txt
cmp build-portable/batch-x87.txt build-portable/batch-portable.txt

echo "== arm64: core and lagoral-calc cross-built, tests under qemu-user (workflow arm64) =="
cmake --workflow --preset arm64
tests/cli/tsv_batch.sh 1000 -- build/cli/lagoral-calc >build-arm64/batch-x87.txt
tests/cli/tsv_batch.sh 1000 -- qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/cli/lagoral-calc \
  >build-arm64/batch-arm64.txt
cmp build-arm64/batch-x87.txt build-arm64/batch-arm64.txt

echo "== WebAssembly: core and lagoral-calc built with emscripten, tests under node (workflow web) =="
cmake --workflow --preset web
tests/cli/tsv_batch.sh 1000 -- build/cli/lagoral-calc >build-web/batch-x87.txt
tests/cli/tsv_batch.sh 1000 -- node build-web/cli/lagoral-calc.js >build-web/batch-web.txt
cmp build-web/batch-x87.txt build-web/batch-web.txt

echo "== web page: the site from the layout table, browser tests on Debian's chromium (puppeteer-core) =="
web/build-site.sh build build-web
(cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
LAGORAL_SITE=build-web/site LAGORAL_RENDER_WINDOW=build/tools/lagoral-render-window node --test web/tests/

echo "== arm64 Debian package: cross-built with the window, checked under qemu-user (workflow arm64-package) =="
rm -f build-arm64-package/lagoral_*.deb
cmake --workflow --preset arm64-package
packaging/check-arm64-package.sh build-arm64-package/lagoral_*_arm64.deb build/cli/lagoral-calc \
  "$(sed -n 's/^project(Lagoral VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer (workflow asan) =="
cmake --workflow --preset asan

echo "== clang and libc++: core, layout and lagoral-calc tests (workflow libcxx) =="
cmake --workflow --preset libcxx

echo "== fuzzing the number reader (workflow fuzz, then libFuzzer for 60 s) =="
cmake --workflow --preset fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
build-fuzz/tests/fuzz/parse_number_fuzz -max_total_time=60 -max_len=5000 -print_final_stats=1 \
  -dict=tests/fuzz/number.dict "$corpus" tests/fuzz/corpus

echo "== Windows: MinGW-w64 cross build, tests under Wine (workflow windows) =="
cmake --workflow --preset windows
tests/cli/same_output_on_windows.sh build/cli/lagoral-calc build-windows/bin/lagoral-calc.exe
# The portable arithmetic must give the same bytes on Windows as the x87 on Linux.
cmake --workflow --preset windows-portable
tests/cli/same_output_on_windows.sh build/cli/lagoral-calc build-windows-portable/bin/lagoral-calc.exe 100

echo "== Debian package: build (preset package, Debian's flags), Debian's checks, install, run, remove =="
deb=$(tools/build-package.sh build-package | tail -n 1)
packaging/check-package-quality.sh "$deb"
packaging/check-installed-package.sh "$deb"
