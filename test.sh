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
# removed; then, in a Debian 13 root made from Debian's packages, the dev
# preset's tests (the window's among them) and the Debian 13 package, built,
# installed, checked and removed there (tools/test-in-debian13.sh). On
# Debian 13 itself the first builds already are Debian 13's, and the root is
# not made.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
release=$(. /etc/os-release && echo "${ID:-} ${VERSION_ID:-}")

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# What ends with this script: the background preparation below, scratch folders.
background=()
scratch=()
cleanup() {
  # Each runs in a process group of its own (setsid), ended whole.
  for pid in "${background[@]+"${background[@]}"}"; do kill -- "-$pid" 2>/dev/null || true; done
  rm -rf "${scratch[@]+"${scratch[@]}"}"
}
trap cleanup EXIT

# The Debian 13 root of the last stage is made and filled in the background
# while the builds for Debian 12 run: that is downloading and unpacking, which
# leaves the processors mostly to the builds.
if [ "$release" != "debian 13" ]; then
  mkdir -p build-debian13
  setsid tools/test-in-debian13.sh --prepare build-debian13 >build-debian13/prepare.log 2>&1 &
  debian13_prepare=$!
  background+=("$debian13_prepare")
fi

echo "== formatting (clang-format 14, .clang-format) =="
if [ "$release" = "debian 13" ]; then
  # The formatting is pinned to clang-format 14, which Debian 13 does not
  # package; the same sources are checked on Debian 12.
  echo "skipped: clang-format 14 is not packaged for Debian 13"
else
  tools/check-format.sh
fi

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
scratch+=("$corpus")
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

if [ "$release" != "debian 13" ]; then
  echo "== Debian 13: the dev preset's tests and the Debian 13 package, in a Debian 13 root (mmdebstrap) =="
  status=0
  wait "$debian13_prepare" || status=$?
  background=()
  grep '^-- ' build-debian13/prepare.log || true
  if [ "$status" != 0 ]; then
    cat build-debian13/prepare.log
    echo "test.sh: the Debian 13 root could not be made (status $status)" >&2
    exit 1
  fi
  tools/test-in-debian13.sh build-debian13
fi
