#!/usr/bin/env bash
# Installs what is missing, builds Lagoral and starts its window.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target lagoral lagoral-calc

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
No display to open the window on. On a machine without one:
  xvfb-run -a ./run.sh                               # the window on a virtual screen
  build/tools/lagoral-render-window janela.png       # the window as a picture
  build/cli/lagoral-calc 60 30 40                    # the figures in the terminal
MSG
  exit 2
fi
exec build/ui/lagoral
