#!/usr/bin/env bash
# Start-up of the window program against a one-QLabel Qt 6 Widgets floor (and
# the same floor at the window's size), side by side in one run: each program
# starts, shows its window, exits after the first paint. Offscreen and on an X server (Xvfb). Time: hyperfine, median
# and minimum of several rounds; peak memory: /usr/bin/time -v, median and
# minimum; instructions of one run with callgrind where valgrind is installed.
# Goal: at most 1.15 times the floor's time and the floor + 2 MB.
#
#   bench/startup.sh [build-dir]    (default build-bench, configured Release if new)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${LAGORAL_BENCH_RUNS:-30}
memory_runs=${LAGORAL_BENCH_MEMORY_RUNS:-11}

if [ "${LAGORAL_BENCH_INSIDE:-}" != 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLAGORAL_BUILD_BENCH=ON \
      -DBUILD_TESTING=OFF >/dev/null
  fi
  cmake --build "$build" --target lagoral_startup_floor lagoral_startup_floor_sized \
    lagoral_startup_window
  export LAGORAL_BENCH_INSIDE=1
  QT_QPA_PLATFORM=offscreen "$0" "$build"
  xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb "$0" "$build"
  exit 0
fi

floor="$build/bench/lagoral_startup_floor"
sized="$build/bench/lagoral_startup_floor_sized"
window="$build/bench/lagoral_startup_window"
json=$(mktemp)
trap 'rm -f "$json"' EXIT

echo "== $QT_QPA_PLATFORM: $runs rounds each =="
hyperfine -N --warmup 3 --runs "$runs" --export-json "$json" "$floor" "$sized" "$window" >/dev/null

# Instructions of one run (callgrind): steady where wall time is not, on a
# busy machine. The program's own process only (on X, a helper Qt forks for
# the session bus counts apart). Empty when valgrind is not installed.
instructions() {
  command -v valgrind >/dev/null || return 0
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    awk '/Command:/ && !pid {pid = $1} /Collected :/ && $1 == pid {print $NF}'
}

# Peak resident memory in kB, one line per run.
peaks() {
  for _ in $(seq "$memory_runs"); do
    /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
  done
}

python3 - "$json" <(peaks "$floor") <(peaks "$sized") <(peaks "$window") \
  "$(instructions "$floor")" "$(instructions "$sized")" "$(instructions "$window")" <<'PY'
import json, statistics, sys
times = [r["times"] for r in json.load(open(sys.argv[1]))["results"]]
mem = [[int(l) for l in open(p) if l.strip()] for p in sys.argv[2:5]]
counts = sys.argv[5:8]
names = ("floor (one QLabel)", "floor at 693x560", "lagoral")
for name, t, m in zip(names, times, mem):
    print(f"{name:20} time median {statistics.median(t)*1000:6.1f} ms  min {min(t)*1000:6.1f} ms"
          f"   peak memory median {statistics.median(m)/1024:5.1f} MB  min {min(m)/1024:5.1f} MB")
def compare(label, base):
    ratio = statistics.median(times[2]) / statistics.median(times[base])
    low = min(times[2]) / min(times[base])
    extra = (statistics.median(mem[2]) - statistics.median(mem[base])) / 1024
    line = f"against the {label}: time median {ratio:.2f}x, min {low:.2f}x; memory +{extra:.1f} MB"
    if all(counts):
        line += f"; instructions {int(counts[2]) / int(counts[base]):.2f}x"
    print(line)
    return ratio, extra
if all(counts):
    print("instructions (callgrind): " +
          ", ".join(f"{n} {int(c)/1e6:.1f} M" for n, c in zip(names, counts)))
ratio, extra = compare("floor", 0)
# The same window size sets apart what the window's area costs by itself.
compare("floor at the window's size", 1)
ok = ratio <= 1.15 and extra <= 2
print("goal against the floor (<= 1.15x time, <= +2 MB):", "met" if ok else "missed")
PY
