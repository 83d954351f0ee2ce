#!/usr/bin/env bash
# What the Orca screen reader speaks while a keeper uses the window: at start,
# typing the tank, after "Calcular", on an error and after "Limpar". Runs the
# window, Orca and a window manager on a private X server and session bus;
# Orca's speech is taken from its debug log, so no synthesizer is needed.
# Prints the keeper's steps and, under each, the phrases Orca sent to speech.
#
# Usage: tools/orca-transcript.sh [PROGRAM]   (default: build/ui/Lagoral)
# Needs Orca and the rest: tools/install-deps.sh screen-reader (not part of
# the test packages: Orca brings a whole speech stack).
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/ui/Lagoral}")

if [ -z "${LAGORAL_ORCA_INSIDE:-}" ]; then
  for tool in orca Xvfb openbox dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool not found (see the header of $0)" >&2; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  display=:$((RANDOM % 400 + 100))
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  # The bus is started with the display known, so AT-SPI can type on it.
  DISPLAY=$display LAGORAL_ORCA_INSIDE=$work dbus-run-session -- "$0" "$program" >/dev/null 2>&1 || true
  kill "$xvfb"
  # Orca's lines: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'phrase'" and the voice after it.
  sort "$work/steps" <(grep -a "SPEECH OUTPUT:" "$work/orca.log") |
    sed -E "s/^[0-9:.]+ - //; s/ ?\{'established'[^}]*\}$//; s/^SPEECH OUTPUT: '(.*)' ?$/    \1/; s/^STEP: /== /"
  exit 0
fi

work=$LAGORAL_ORCA_INSIDE
openbox >/dev/null 2>&1 &
wm=$!
# Accessibility on, as a desktop session turns it on.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null
# Orca writes its log through a buffer and leaves it unwritten when stopped:
# open it line by line.
/usr/bin/python3 - "$work" <<'PY' >/dev/null 2>&1 &
import builtins, runpy, sys
work = sys.argv[1]
log = work + "/orca.log"
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv = ["orca", "-u", work + "/prefs", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
orca=$!
sleep 4
/usr/bin/python3 tools/orca_keeper.py "$1" >"$work/steps"
kill "$orca" "$wm" 2>/dev/null || true
sleep 1
kill -9 "$orca" 2>/dev/null || true
