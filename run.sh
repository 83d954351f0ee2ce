#!/usr/bin/env bash
# Installs what building needs, builds Lagoral (the window program and
# lagoral-calc, no tests) and starts its window.
#
#   ./run.sh          the window
#   ./run.sh --web    the web page: builds the site (build-web/site) and
#                     serves it at http://localhost:8080
set -euo pipefail
cd "$(dirname "$0")"
web=false
case "${1:-}" in
  "") ;;
  --web) web=true ;;
  *) echo "usage: $0 [--web]" >&2; exit 2 ;;
esac

if $web; then
  tools/install-deps.sh build web
  # The page is written by a native program; the core it calls is WebAssembly.
  cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --preset web >/dev/null
  cmake --build build-web --target lagoral_core_module
  web/build-site.sh build-run build-web
  exec web/serve.py build-web/site 8080
fi

tools/install-deps.sh build
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-run --target lagoral lagoral-calc

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
No display to open the window on. On a machine without one:
  tools/install-deps.sh virtual-screen && xvfb-run -a ./run.sh   # the window on a virtual screen
  build-run/cli/lagoral-calc 60 30 40                             # the figures in the terminal
MSG
  exit 2
fi
exec build-run/ui/lagoral
