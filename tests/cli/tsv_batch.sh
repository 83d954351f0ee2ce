#!/usr/bin/env bash
# Prints, for a generated batch of tank inputs, everything lagoral-calc --tsv
# says about each: its texts, its error and its exit status. Two builds that
# compute alike print the same bytes. The batch aims at the hard cases: ties
# at the last digit, long digit strings, the edges of the six-byte range, the
# failures (zero, not a number, too large).
# Usage: tsv_batch.sh COUNT [SEED] -- COMMAND...
# COMMAND is lagoral-calc, or an emulator with its words and then lagoral-calc.
set -euo pipefail
count=$1
seed=9
[ "$2" = -- ] || { seed=$2; shift; }
shift 2
calc=("$@")

awk -v n="$count" -v seed="$seed" '
function digits(k,   s, i) { s = ""; for (i = 0; i < k; i++) s = s int(rand() * 10); return s }
function pick(list,   a, m) { m = split(list, a, " "); return a[1 + int(rand() * m)] }
function number(   r, s, e) {
  r = rand()
  if (r < 0.20) return int(rand() * 400) "," pick("0 5 25 125 3 7 33 1 9")          # everyday sizes
  if (r < 0.30) return pick("-") digits(1 + int(rand() * 3)) "," digits(1 + int(rand() * 30))  # long fractions
  if (r < 0.38) return digits(15 + int(rand() * 25))                                  # long whole numbers
  if (r < 0.46) return "1" digits(int(rand() * 3)) "," digits(int(rand() * 6)) "E" pick("- + ") int(rand() * 40)
  if (r < 0.54) return pick("1,7014118346031449E38 1,7014118346039186E38 1,70141183460391E38 2E38 -1,8E38 1E38 2,9387358770557188E-39 2,9387358770543824E-39 1E-40 -1E-40 1E-4999 1E4999 1E-38 3E-39")
  if (r < 0.62) return pick("0 -0 , -, 0,0 0E5 0,00000000000000000001")                # zeros
  if (r < 0.66) return pick("x 1.5 1,2,3 - + E5 1E5000 12a 1E 1e- --5") ""              # failures
  if (r < 0.70) return ""
  if (r < 0.80) { e = 2 ^ int(rand() * 40); return e "," pick("5 25 125 0625 5") }      # binary ties
  if (r < 0.90) return int(rand() * 1000000) "," digits(int(rand() * 12))
  return pick("- ") int(rand() * 100) "," digits(int(rand() * 8))
}
BEGIN { srand(seed); for (i = 0; i < n; i++) print number() "\t" number() "\t" number() }
' | while IFS=$'\t' read -r length width height; do
  printf '### [%s] [%s] [%s]\n' "$length" "$width" "$height"
  status=0
  "${calc[@]}" --decimal-mark , --tsv -- "$length" "$width" "$height" 2>&1 || status=$?
  printf 'exit %s\n' "$status"
done
