#!/usr/bin/env bash
# Runs a command while the machine is kept busy: BUSY endless shell loops
# (default: two per processor) at the command's own priority, stopped when
# the command ends, however it ends. A test that holds on a quiet machine must
# hold here too; one that fails only here waits for the clock somewhere
# instead of for what it is about.
#   tools/under-load.sh ctest --preset dev -R Window
#   BUSY=8 tools/under-load.sh ./test.sh
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: [BUSY=N] $0 COMMAND..." >&2; exit 2; }
busy=${BUSY:-$((2 * $(nproc)))}
loops=()
stop() {
  [ ${#loops[@]} -eq 0 ] || kill "${loops[@]}" 2>/dev/null || true
  wait "${loops[@]}" 2>/dev/null || true
}
trap stop EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  loops+=($!)
done
echo "under-load: $busy busy loops (${loops[*]})" >&2
status=0
"$@" || status=$?
exit "$status"
