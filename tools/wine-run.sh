#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own prefix, quietly: a fresh
# WINEPREFIX under the current build folder unless one is given, no debug
# output, no offer to install Mono or Gecko.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  dir=$PWD
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" = / ] && dir=$PWD
  export WINEPREFIX="$dir/wineprefix"
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
