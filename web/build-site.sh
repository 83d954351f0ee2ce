#!/usr/bin/env bash
# Puts the web page together as a static folder any host can serve:
#
#   web/build-site.sh NATIVE_BUILD_DIR WEB_BUILD_DIR [SITE_DIR]
#
# NATIVE_BUILD_DIR  a configured native build: lagoral-generate-page is built
#                   there and writes the page from the window's layout table
# WEB_BUILD_DIR     the WebAssembly build (preset web), already built: its
#                   web/core/ holds the core the page calls
# SITE_DIR          where the site goes (default: WEB_BUILD_DIR/site)
#
# Also turns the window's bitmap face into outlines (web/pixel_font.py,
# fontTools), draws the app's icons and the window's pictures as PNG
# (resources/draw_pictures.py), and writes the service worker with the list
# of every file and a version that changes whenever any of them does.
set -euo pipefail
[ $# -ge 2 ] && [ $# -le 3 ] || { sed -n '2,16p' "$0" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
native=$1
core_dir=$2/web/core
site=${3:-$2/site}
# Debian's python3, which has fontTools, even where another python3 comes first.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

for file in lagoral_core.mjs lagoral_core_module.mjs lagoral_core_module.wasm; do
  [ -f "$core_dir/$file" ] || { echo "missing $core_dir/$file: build the preset web first" >&2; exit 1; }
done
font=$(sed -n 's/^LAGORAL_WINDOW_FONT:FILEPATH=//p' "$native/CMakeCache.txt" 2>/dev/null || true)
[ -f "$font" ] || font=/usr/share/wine/fonts/ms_sans_serif.ttf

# Its compiler's messages only when it fails.
if ! log=$(cmake --build "$native" --target lagoral-generate-page 2>&1); then
  echo "$log" >&2
  exit 1
fi

rm -rf "$site"
mkdir -p "$site"
cp "$source_dir/web/lagoral.css" "$source_dir/web/reading.css" "$source_dir/web/print.css" \
  "$source_dir/web/lagoral.mjs" \
  "$source_dir/web/tank_address.mjs" "$source_dir/web/how_computed.mjs" "$source_dir/web/share.mjs" \
  "$source_dir/web/outside_window.mjs" \
  "$source_dir/web/stop.svg" "$site/"
cp "$core_dir/lagoral_core.mjs" "$core_dir/lagoral_core_module.mjs" \
  "$core_dir/lagoral_core_module.wasm" "$site/"
cp "$source_dir/resources/lagoral-icon.svg" "$source_dir/resources/lagoral-icon-"{32,48,128,256}.png \
  "$source_dir/resources/screenshot-narrow.png" "$source_dir/resources/screenshot-wide.png" "$site/"
mkdir "$site/icons.tmp"
# The window's two pictures as PNG, the same pixels as its bitmaps (a test
# holds the committed bitmaps to what this script draws).
"$python" "$source_dir/resources/draw_pictures.py" --out "$site/icons.tmp" --icon-png 192 512 \
  --maskable-png 512 --pictures-png >/dev/null
mv "$site/icons.tmp/lagoral-icon-192.png" "$site/icons.tmp/lagoral-icon-512.png" \
  "$site/icons.tmp/lagoral-icon-maskable-512.png" "$site/icons.tmp/plants.png" \
  "$site/icons.tmp/turtle.png" "$site/"
rm -rf "$site/icons.tmp"
"$python" "$source_dir/web/pixel_font.py" "$font" "$site/window-font.woff" "$site/advances.tmp"
"$native/web/lagoral-generate-page" "$site" "$source_dir/resources" "$site/advances.tmp"
rm "$site/advances.tmp"
cp "$source_dir/resources/fonts/LGPL-2.1.txt" "$site/window-font.LGPL-2.1.txt"
cp "$source_dir/web/window-font.README.md" "$site/window-font.README.md"

# The service worker keeps exactly these files, under a name that changes with them.
cd "$site"
files=$(find . -type f ! -name sw.js ! -name floor.html ! -name 'screenshot-*' | sed 's|^\./||' | LC_ALL=C sort)
version=$(sha256sum $files | sha256sum | cut -c1-16)
{
  echo "// Written by web/build-site.sh: the site's files and their version."
  echo "const VERSION = '$version';"
  echo "const FILES = ["
  echo "  './',"
  for f in $files; do echo "  '$f',"; done
  echo "];"
  cat "$source_dir/web/sw.js"
} >sw.js
echo "$site (version $version)"
