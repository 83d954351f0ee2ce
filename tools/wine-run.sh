#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own prefix, quietly: a fresh
# WINEPREFIX under the current build folder unless one is given, no debug
# output, no offer to install Mono or Gecko. A new prefix is made first, with
# the window font "MS Sans Serif" (Debian's Wine ships the file but does not
# put it where Wine looks) and windows drawn with their own Windows frames, as
# on Windows, rather than left to an X window manager.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  dir=$PWD
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" = / ] && dir=$PWD
  export WINEPREFIX="$dir/wineprefix"
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# --prefix only makes the prefix (returning once the Wine it started has shut
# down, so that no Wine process holds the caller's output open).
if [ ! -e "$WINEPREFIX/drive_c/windows/Fonts/sserife.fon" ]; then
  wine wineboot --init >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  wineserver -w
  cp /usr/share/wine/fonts/sserife.fon "$WINEPREFIX/drive_c/windows/Fonts/"
fi
[ "${1:-}" = --prefix ] && exit 0
exec wine "$@"
