#!/usr/bin/env bash
# Runs a command on a headless weston, a Wayland desktop of one 1024x768
# output at the given whole scale, with Xwayland and screenshots allowed:
#   run_under_weston.sh SCALE COMMAND...
# The command gets WAYLAND_DISPLAY, DISPLAY (Xwayland's), XDG_RUNTIME_DIR and
# LAGORAL_OUTPUT_SCALE.
set -euo pipefail
scale=$1
shift
# weston wants a private runtime folder (mktemp makes it 0700), also as root.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
socket=lagoral-weston
# --debug lets weston-screenshooter take pictures; --idle-time=0 keeps the
# output awake, since a sleeping output takes none.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --scale="$scale" \
  --socket="$socket" --xwayland --debug --idle-time=0 --log="$runtime/weston.log" \
  >/dev/null 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; rm -rf "$runtime"' EXIT
# Ready once it names Xwayland's display, which comes after its own socket,
# however long a busy machine takes to get there.
display=
while :; do
  # (The log may not be there yet.)
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null || true)
  [ -n "$display" ] && [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || { echo "weston ended before starting" >&2; cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.05
done
export WAYLAND_DISPLAY=$socket DISPLAY=$display LAGORAL_OUTPUT_SCALE=$scale
"$@"
