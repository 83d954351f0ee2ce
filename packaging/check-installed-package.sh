#!/usr/bin/env bash
# Installs the Debian package given with apt-get, checks what it put where and
# that the installed programs run (the window under Xvfb), then removes it and
# checks that its files are gone. As root, on Debian 12 or 13, with the
# packages of tools/install-deps.sh (test, or window-tests).
#
#   packaging/check-installed-package.sh build-package/lagoral_1.0.0_amd64.deb
set -euo pipefail

app_id=io.lagoral.Lagoral

fail() {
  echo "check-installed-package: $*" >&2
  exit 1
}

# --window CLASS: run under Xvfb (see below): start the installed window
# program, wait until its main window is mapped, check its class, stop it.
if [ "${1:-}" = --window ]; then
  want_class=$2
  # The limit on the wait: it only ends one for a window that never comes.
  guard=600
  # One stream of what happens, read as it comes: the X server's own events
  # (xev: each window mapped on the root, each change of the root's
  # properties), and the program's start and end.
  stream=$(mktemp -d)
  mkfifo "$stream/events"
  exec 3<>"$stream/events"
  xev -root -event substructure -event property >&3 2>/dev/null &
  xev=$!
  pid=
  trap 'kill $pid "$xev" 2>/dev/null || true; rm -rf "$stream"' EXIT
  deadline=$((SECONDS + guard))
  line=
  last="none"
  # next_event: the next line of the stream into $line, or fails saying what
  # did not come once the limit is reached.
  next_event() {
    local left=$((deadline - SECONDS))
    if [ "$left" -le 0 ] || ! IFS= read -r -t "$left" line <&3; then
      fail "$1 within $guard s (a limit only for a hang; last event: $last)"
    fi
    [ -z "$line" ] || last=$line
  }
  # xev listens once it reports a change of the root it made itself; until
  # then the change is made again, as its first may come before xev does.
  xprop -root -f LAGORAL_CHECK 8s -set LAGORAL_CHECK listening
  until [[ $line == *"(LAGORAL_CHECK)"* ]]; do
    if ! IFS= read -r -t 1 line <&3; then
      kill -0 "$xev" 2>/dev/null || fail "xev ended before listening"
      xprop -root -f LAGORAL_CHECK 8s -set LAGORAL_CHECK listening
      [ "$SECONDS" -lt "$deadline" ] || fail "xev did not report a change of the root within $guard s"
    fi
  done
  xprop -root -remove LAGORAL_CHECK
  # The program says its process id before it starts (so that it comes
  # before any window of it), then its status when it ends.
  {
    sh -c 'echo "started $$" >&3; QT_QPA_PLATFORM=xcb exec /usr/bin/lagoral' && status=0 || status=$?
    echo "ended $status" >&3
  } &
  program=$!
  window=
  while [ -z "$window" ]; do
    next_event "no window of lagoral was mapped"
    case $line in
      "started "*) pid=${line#started } ;;
      "ended "*) fail "lagoral ended (status ${line#ended }) before showing its window" ;;
      "MapNotify event"*)
        # "    event 0x..., window 0x..., override NO": the window mapped.
        next_event "xev did not finish reporting a window mapped"
        id=$(sed -n 's/.* window \(0x[0-9a-f]*\), override NO$/\1/p' <<<"$line")
        if [ -n "$id" ] && [ -n "$pid" ] &&
          xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid"; then
          window=$id
        fi
        ;;
    esac
  done
  caption=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')
  geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
  echo "window $window: caption \"$caption\", class \"$class\", $geometry"
  kill "$pid"
  wait "$program" || true
  pid=
  [ -n "$caption" ] || fail "the window has no caption"
  [ "$class" = "$want_class" ] ||
    fail "the window's class is \"$class\", the desktop entry's StartupWMClass \"$want_class\": the dock would not match them"
  exit 0
fi

[ $# -eq 1 ] || fail "usage: $0 PACKAGE.deb"
deb=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || fail "run as root (apt-get install)"
if dpkg-query -W -f='${Status}' lagoral 2>/dev/null | grep -q ' installed$'; then
  fail "lagoral is installed already; remove it first (apt-get remove lagoral)"
fi

export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then apt-get remove -y lagoral >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "-- install $(basename "$deb")"
installed=1
apt-get install -y "$deb"
dpkg-query -W -f='Depends: ${Depends}\n' lagoral
dpkg -L lagoral >"$work/listed"

echo "-- files"
expected=(
  /usr/bin/lagoral
  /usr/bin/lagoral-calc
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  /usr/share/man/man1/lagoral.1.gz
  /usr/share/man/man1/lagoral-calc.1.gz
  /usr/share/man/man1/Lagoral.1.gz
  /usr/share/man/pt_BR/man1/lagoral.1.gz
  /usr/share/man/pt_BR/man1/lagoral-calc.1.gz
  /usr/share/man/pt_BR/man1/Lagoral.1.gz
  /usr/share/doc/lagoral/copyright
  /usr/share/doc/lagoral/changelog.gz
  /usr/share/doc/lagoral/LICENSE
  /usr/share/doc/lagoral/window-font/README.md
  /usr/share/doc/lagoral/window-font/LGPL-2.1.txt
)
for size in 32 48 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  expected+=("$icon")
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "$icon: $(file -b "$icon"), not a $size x $size RGBA PNG"
done
for f in "${expected[@]}"; do
  grep -qx "$f" "$work/listed" || fail "the package does not hold $f"
  [ -f "$f" ] || fail "$f is not installed"
done
file -b /usr/share/icons/hicolor/scalable/apps/$app_id.svg | grep -q '^SVG' || fail "the scalable icon is no SVG"

echo "-- desktop entry and metainfo"
desktop-file-validate /usr/share/applications/$app_id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$app_id.metainfo.xml
# The metainfo with the files it names (desktop entry, icon), as installed.
dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate-tree --no-net "$work/tree"
# What a software centre shows in each language: one language at a time.
# AppStream 0.16 (Debian 12) takes the language from LANGUAGE, 1.0 (Debian 13)
# from the locale only: the Brazilian one is made here (localedef, from the
# locales package), as a keeper's system has it.
mkdir -p "$work/locales"
localedef -i pt_BR -f UTF-8 "$work/locales/pt_BR.UTF-8" 2>/dev/null ||
  [ -d "$work/locales/pt_BR.UTF-8" ] || fail "localedef could not make pt_BR.UTF-8 (package locales)"
describe() {
  env -u LANG -u LC_MESSAGES LOCPATH="$work/locales" LC_ALL="$1" LANGUAGE="$2" \
    appstreamcli get --details --no-cache --cachepath "$work/appstream-cache" io.lagoral.Lagoral
}
english=$(describe C.UTF-8 "")
portuguese=$(describe pt_BR.UTF-8 pt_BR)
for text in "Calculator for freshwater aquariums" "Lagoral is a calculator" "• Water volume, surface and usable volume"; do
  printf '%s\n' "$english" | grep -qF "$text" || fail "appstreamcli get (C): no \"$text\" in:"$'\n'"$english"
done
for text in "Calculadora para aquários" "Lagoral é uma calculadora" "• Volume, superfície e volume real"; do
  printf '%s\n' "$english" | grep -qF "$text" && fail "appstreamcli get (C) shows the Portuguese \"$text\""
  printf '%s\n' "$portuguese" | grep -qF "$text" || fail "appstreamcli get (pt_BR): no \"$text\" in:"$'\n'"$portuguese"
done
printf '%s\n' "$portuguese" | grep -qF "Lagoral is a calculator" && fail "appstreamcli get (pt_BR) shows the English text"

echo "-- manual pages"
# Lagoral, the program file, has the page of lagoral (a link, which man follows).
for page in lagoral lagoral-calc Lagoral; do
  [ "$(man -w "$page")" = "/usr/share/man/man1/${page,,}.1.gz" ] || fail "man finds $page at $(man -w "$page")"
  [ "$(man -L pt_BR -w "$page")" = "/usr/share/man/pt_BR/man1/${page,,}.1.gz" ] ||
    fail "man -L pt_BR finds $page at $(man -L pt_BR -w "$page")"
  for language in en pt_BR; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -L "$language" --warnings "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -L $language $page: $warnings"
  done
done
LC_ALL=C.UTF-8 MANWIDTH=80 man -L pt_BR lagoral-calc 2>/dev/null | grep -q 'STATUS DE SAÍDA' ||
  fail "man -L pt_BR lagoral-calc is not the Portuguese page"

echo "-- command lines"
version=$(/usr/bin/lagoral-calc --version)
[ "$(QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY= /usr/bin/lagoral --version)" = "Lagoral ${version#lagoral-calc }" ] ||
  fail "lagoral --version and lagoral-calc --version ($version) disagree"
# The package's version is the program's with the release it was built for
# (1.0.0+deb13).
package_version=$(dpkg-query -W -f='${Version}' lagoral)
[ "${version#lagoral-calc }" = "${package_version%%+*}" ] ||
  fail "lagoral-calc --version says $version, the package is $package_version"
echo "lagoral $package_version on $(. /etc/os-release && echo "$PRETTY_NAME")"
status=0
QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY= /usr/bin/lagoral 2>"$work/no-display" || status=$?
[ "$status" = 1 ] && grep -q 'não há tela disponível' "$work/no-display" ||
  fail "lagoral without a display: status $status, $(cat "$work/no-display")"

echo "-- lagoral-calc"
out=$(/usr/bin/lagoral-calc --tsv 60 30 40)
[ "$(printf '%s\n' "$out" | wc -l)" -eq 28 ] || fail "lagoral-calc --tsv 60 30 40 wrote $(printf '%s\n' "$out" | wc -l) lines, not 28"
for line in $'edtresul1\t72' $'edtresul2\t1800' $'edtresul5\t360' $'edtresul23\t600' $'edtresul29\t1'; do
  printf '%s\n' "$out" | grep -qx "$line" || fail "lagoral-calc --tsv 60 30 40: no line \"$line\" in:"$'\n'"$out"
done
out=$(/usr/bin/lagoral-calc --tsv --decimal-mark , 60 30 40)
for line in $'edtresul17\t61,2' $'edtresul26\t34,6410161513775' $'edtresul28\t0,4'; do
  printf '%s\n' "$out" | grep -qx "$line" || fail "lagoral-calc --tsv --decimal-mark , 60 30 40: no line \"$line\" in:"$'\n'"$out"
done
printf '%s\n' "$out" | head -3

echo "-- lagoral, under Xvfb"
startup_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/$app_id.desktop)
xvfb-run -a -s '-screen 0 1024x768x24' "$(realpath "$0")" --window "$startup_class"

echo "-- remove"
apt-get remove -y lagoral
installed=0
if dpkg-query -W -f='${Status}' lagoral 2>/dev/null | grep -q ' installed$'; then
  fail "lagoral is still installed"
fi
while read -r f; do
  [ -d "$f" ] || [ ! -e "$f" ] || fail "$f is left after removing the package"
done <"$work/listed"
echo "package installed, checked and removed"
