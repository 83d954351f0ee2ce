#!/usr/bin/env bash
# The window on a screen of another resolution: a Wine prefix set to DPI pixels
# per inch, the window shown on a virtual screen and saved as a bitmap.
# Usage: screenshot_at_dpi.sh DPI PREFIX DRIVER_EXE OUTPUT_BMP
set -euo pipefail
dpi=$1
export WINEPREFIX=$2
driver=$3
output=$4
wine_run="$(cd "$(dirname "$0")/../.." && pwd)/tools/wine-run.sh"
"$wine_run" --prefix
"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$wine_run" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
  /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# The Wine session started above has no display; the window needs one of its own.
wineserver -w
LAGORAL_SCREENSHOT="Z:$output" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$wine_run" "$driver" --gtest_filter='LagoralWindow.Screenshot'
test -s "$output"
