#!/usr/bin/env bash
# lagoral-calc.exe under Wine must print the same bytes, to the same stream, with
# the same exit status, as the Linux build for the same arguments: the example
# tanks, hand-picked cases (ties of the 15-digit rounding, extremes of the
# six-byte store and of the extended range, long texts, every kind of failure)
# and a generated batch of dimensions.
# Usage: same_output_on_windows.sh LINUX_LAGORAL_CALC WINDOWS_LAGORAL_CALC_EXE [RANDOM_CASES]
set -euo pipefail
linux=$1
windows=$2
random_cases=${3:-400}
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/../../tools/wine-run.sh"
: "${WINEPREFIX:=$(cd "$(dirname "$windows")/.." && pwd)/wineprefix}"
export WINEPREFIX

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One case per line, arguments separated by the unit separator; the last field
# is "." so that an empty last argument survives the split.
S=$'\x1f'
cases=$work/cases
add() {
  local line=""
  for a in "$@"; do line+="$a$S"; done
  printf '%s.\n' "$line" >>"$cases"
}
: >"$cases"

long() { printf "%$1s" "" | tr ' ' "$2"; }

for mark in , .; do
  m() { printf '%s' "${1//,/$mark}"; }
  for format in --tsv ""; do
    set -- --decimal-mark "$mark"
    [ -n "$format" ] && set -- "$@" "$format"
    # The example tanks.
    add "$@" 60 30 40
    add "$@" "$(m 80,5)" "$(m 35,2)" "$(m 45,7)"
  done
  set -- --tsv --decimal-mark "$mark"
  # Ties and carries of the 15-digit rounding; values that round into and out of
  # the fixed form.
  for v in 0,5 1,5 2,5 999999999999999,5 99999999999999,95 9,9999999999999995 0,000099999999999999995 \
    1,2345678901234549996 123456789012345,6 1234567890123456 0,0001 0,00001 1E15 1E-5 1,5E20; do
    add "$@" "$(m "$v")" "$(m "$v")" "$(m "$v")"
    add "$@" "$(m "$v")" 3 7
  done
  # Extremes: the six-byte store's largest and smallest, overflow, underflow,
  # the extended range, zeros and signs.
  for v in 1,7E38 1,701411834604692E38 1,7014118346046923E38 2E38 1E38 -1E38 2,9E-39 2,938735877055719E-39 1E-39 \
    1E-45 1E-4931 1E-4999 -1E-4999 1E4931 1E4999 1E5000 1E0500 -0 , -, 0 0,0 00000 +12 "  12  "; do
    add "$@" "$(m "$v")" 30 40
    add "$@" 60 "$(m "$v")" 40
    add "$@" 60 30 "$(m "$v")"
  done
  # Long texts: digits beyond the 19 exact ones, the longest quoted message and
  # the first one that no longer fits, a number too large to store.
  add "$@" "1$(long 300 0)E-300" "$(long 500 3)E-499" "$(m "0,$(long 1000 1)")"
  add "$@" "$(long 4058 x)" 30 40
  add "$@" "$(long 4059 x)" 30 40
  add "$@" "1$(long 4933 0)" 30 40
  add "$@" "$(long 200 ' ')60" 30 "40$(long 200 ' ')"
  # Texts that are not numbers.
  for v in "" "   " - + E5 abc "1 000" 1,2,3 1.2.3 $'\t1' $'1\t' "1 E5" "1E 5" "- 5" --5 0x10 1E5000 "'quoted'" \
    "ação" "1e+" "1E" "1e-" "INF" "NAN"; do
    add "$@" "$v" 30 40
  done
done
# Usage errors, help and the end of options.
add
add 60 30
add 60 30 40 50
add -60 30 40
add --tsv --frobnicate 60 30 40
add 60 30 40 --decimal-mark
add --decimal-mark ",," 60 30 40
add --decimal-mark 5 60 30 40
add --decimal-mark= 60 30 40
add --help
add --tsv --decimal-mark , -- -60 30 -40

# The generated batch: signs, 0 to 20 integer and fraction digits, exponents of
# both letters and signs, blanks around; each case with either separator and
# either output form. A fixed-seed generator, so a failure can be replayed.
seed=20020715
next() { seed=$(((seed * 1103515245 + 12345) % 2147483648)); r=$((seed / 65536)); }
digits() {
  local n=$1 out=""
  while [ "$n" -gt 0 ]; do next; out+=$((r % 10)); n=$((n - 1)); done
  printf '%s' "$out"
}
number() {
  local mark=$1 text=""
  next; [ $((r % 10)) -eq 0 ] && text+=-
  next; local whole=$((r % 21))
  text+=$(digits $whole)
  next; if [ $((r % 3)) -ne 0 ] || [ $whole -eq 0 ]; then next; text+=$mark$(digits $((r % 21))); fi
  next; if [ $((r % 4)) -eq 0 ]; then
    next; text+=$([ $((r % 2)) -eq 0 ] && echo E || echo e)
    next; case $((r % 3)) in 0) text+=-;; 1) text+=+;; esac
    next; text+=$((r % 60))
  fi
  next; [ $((r % 8)) -eq 0 ] && text=" $text "
  printf '%s' "$text"
}
for ((i = 0; i < random_cases; i++)); do
  next; mark=$([ $((r % 2)) -eq 0 ] && echo , || echo .)
  next; format=$([ $((r % 2)) -eq 0 ] && echo --tsv || echo --decimal-mark="$mark")
  add --decimal-mark "$mark" "$format" "$(number "$mark")" "$(number "$mark")" "$(number "$mark")"
done

total=0
failed=0
while IFS="$S" read -r -a fields; do
  unset 'fields[${#fields[@]}-1]'
  total=$((total + 1))
  set +e
  "$linux" "${fields[@]}" >"$work/linux.out" 2>"$work/linux.err"
  linux_status=$?
  "$wine_run" "$windows" "${fields[@]}" >"$work/windows.out" 2>"$work/windows.err"
  windows_status=$?
  # Wine now and then fails to start a program at all: status 1 and not a
  # byte on either stream. The program never ran, so that case runs again.
  if [ $windows_status -eq 1 ] && [ ! -s "$work/windows.out" ] && [ ! -s "$work/windows.err" ]; then
    echo "lagoral-calc: Wine started nothing for $(printf '[%.60s] ' "${fields[@]}"); run again" >&2
    "$wine_run" "$windows" "${fields[@]}" >"$work/windows.out" 2>"$work/windows.err"
    windows_status=$?
  fi
  set -e
  if [ $linux_status -ne $windows_status ] || ! cmp -s "$work/linux.out" "$work/windows.out" ||
    ! cmp -s "$work/linux.err" "$work/windows.err"; then
    failed=$((failed + 1))
    if [ $failed -le 5 ]; then
      echo "DIFFERENT for arguments: $(printf '[%.60s] ' "${fields[@]}")" >&2
      echo "  status $linux_status (Linux) vs $windows_status (Windows)" >&2
      diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -6 >&2 || true
      echo "  standard error (Linux, then Windows):" >&2
      head -c 300 "$work/linux.err" >&2
      head -c 300 "$work/windows.err" >&2
    fi
  fi
done <"$cases"
echo "lagoral-calc: $((total - failed)) of $total cases print the same bytes on Linux and under Wine"
[ $failed -eq 0 ]
