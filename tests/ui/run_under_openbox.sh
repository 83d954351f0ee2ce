#!/usr/bin/env bash
# Runs a command on the X server of xvfb-run with openbox managing its
# windows: xvfb-run -a -s '-screen 0 1280x1024x24' run_under_openbox.sh COMMAND...
# Without a window manager the window would still open, but nothing would set
# _NET_WM_ALLOWED_ACTIONS or make it active, and the tests would blame the
# window: so a window manager that is missing, or ends before it manages the
# screen, fails here and says so.
set -euo pipefail
command -v openbox >/dev/null || { echo "run_under_openbox: openbox is not installed (tools/install-deps.sh)" >&2; exit 1; }
command -v xprop >/dev/null || { echo "run_under_openbox: xprop is not installed (x11-utils)" >&2; exit 1; }
log=$(mktemp)
openbox --sm-disable >"$log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -f "$log"' EXIT
# openbox is managing once it has set the supporting-WM-check property; the
# bound (60 s) only guards against a window manager that hangs.
managing=false
for _ in $(seq 1200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    managing=true
    break
  fi
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if ! $managing; then
  echo "run_under_openbox: openbox does not manage the screen:" >&2
  cat "$log" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
