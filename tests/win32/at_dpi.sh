#!/usr/bin/env bash
# Runs a command on a screen of another resolution: the Wine prefix PREFIX
# (made if missing) set to DPI pixels per inch, its Wine stopped so that the
# command's starts with it, and LAGORAL_DPI telling the command what was set.
# The command needs a display of its own to make windows (xvfb-run).
# Usage: at_dpi.sh DPI PREFIX COMMAND...
set -euo pipefail
dpi=$1
export WINEPREFIX=$2 LAGORAL_DPI=$1
shift 2
wine_run="$(cd "$(dirname "$0")/../.." && pwd)/tools/wine-run.sh"
"$wine_run" --prefix
"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$wine_run" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
  /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wineserver -w
exec "$@"
