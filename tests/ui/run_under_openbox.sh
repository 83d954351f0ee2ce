#!/usr/bin/env bash
# Runs a command on the X server of xvfb-run with openbox managing its
# windows: xvfb-run -a -s '-screen 0 1280x1024x24' run_under_openbox.sh COMMAND...
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
# openbox is managing once it has set the supporting-WM-check property.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
