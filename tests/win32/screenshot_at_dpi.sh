#!/usr/bin/env bash
# The window on a screen of another resolution: a Wine prefix set to DPI pixels
# per inch, the window shown on a virtual screen and saved as a bitmap.
# Usage: screenshot_at_dpi.sh DPI PREFIX DRIVER_EXE OUTPUT_BMP
set -euo pipefail
dpi=$1
prefix=$2
driver=$3
output=$4
here="$(cd "$(dirname "$0")" && pwd)"
LAGORAL_SCREENSHOT="Z:$output" "$here/at_dpi.sh" "$dpi" "$prefix" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/../../tools/wine-run.sh" "$driver" --gtest_filter='LagoralWindow.Screenshot'
test -s "$output"
