#!/usr/bin/env bash
# Runs a command on a headless sway, a Wayland desktop of one 1260x840 output
# at the given scale, fractional ones included, its windows floating:
#   run_under_sway.sh SCALE COMMAND...
# The command gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR and
# LAGORAL_FRACTIONAL_SCALE. Exits with 77 (skipped) where sway or grim is not
# installed. 1260 and 840 are whole units at 1.25, 1.5 and 1.75: wlroots
# resamples every window on an output whose logical size is not whole.
set -euo pipefail
scale=$1
shift
for tool in sway grim; do
  command -v "$tool" >/dev/null || { echo "run_under_sway: $tool is not installed (sway, grim)" >&2; exit 77; }
done
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
cat >"$runtime/config" <<CONFIG
output HEADLESS-1 resolution 1260x840 scale $scale
for_window [title=".*"] floating enable
CONFIG
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WAYLAND_DISPLAY= \
  sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; rm -rf "$runtime"' EXIT
# Ready once its socket is there; the bound (60 s) guards against a hang.
socket=
for _ in $(seq 1200); do
  socket=$(cd "$runtime" && ls -d wayland-[0-9]* 2>/dev/null | grep -v lock | head -n 1 || true)
  [ -n "$socket" ] && [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || { cat "$runtime/sway.log" >&2; exit 1; }
  sleep 0.05
done
if [ -z "$socket" ]; then
  echo "run_under_sway: sway did not start" >&2
  cat "$runtime/sway.log" >&2
  exit 1
fi
export WAYLAND_DISPLAY=$socket LAGORAL_FRACTIONAL_SCALE=$scale
"$@"
