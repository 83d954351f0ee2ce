#!/usr/bin/env bash
# Builds the benchmarks for both arithmetic back-ends (presets dev and
# bench-portable), runs them one after the other and prints the CPU time of
# each benchmark side by side, with the ratio portable / x87.
# Usage: bench/side_by_side.sh [benchmark options, e.g. --benchmark_min_time=1]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build build --target lagoral_core_bench >/dev/null
cmake --preset bench-portable >/dev/null
cmake --build build-bench-portable --target lagoral_core_bench >/dev/null

x87=$(mktemp)
portable=$(mktemp)
trap 'rm -f "$x87" "$portable"' EXIT
build/bench/lagoral_core_bench --benchmark_format=csv "$@" 2>/dev/null >"$x87"
build-bench-portable/bench/lagoral_core_bench --benchmark_format=csv "$@" 2>/dev/null >"$portable"

# CSV columns: name,iterations,real_time,cpu_time,time_unit,...
awk -F, '
  FNR == 1 { next }
  NR == FNR { x87[$1] = $4; unit[$1] = $5; order[++n] = $1; next }
  { portable[$1] = $4 }
  END {
    printf "%-26s %14s %14s %8s\n", "CPU time per iteration", "x87", "portable", "ratio"
    for (i = 1; i <= n; i++) {
      name = order[i]; gsub(/"/, "", name)
      printf "%-26s %11.0f %-2s %11.0f %-2s %8.2f\n", name, x87[order[i]], unit[order[i]],
             portable[order[i]], unit[order[i]], portable[order[i]] / x87[order[i]]
    }
  }' "$x87" "$portable"
