#!/usr/bin/env bash
# The Windows installer under Wine, as a user without administrator rights
# would run it: installed silently into a fresh prefix, its Start menu entry,
# uninstaller and registration checked (the entry in the list of installed
# programs with its version, publisher, size and icon), the installed
# lagoral-calc.exe run, then uninstalled silently; nothing of it may be left.
# Usage: check-installer.sh SETUP_EXE PREFIX VERSION
set -euo pipefail
setup=$1
export WINEPREFIX=$2
version=$3
wine_run="$(cd "$(dirname "$0")/../.." && pwd)/tools/wine-run.sh"
rm -rf "$WINEPREFIX"
"$wine_run" --prefix

user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
install_dir="$user_dir/AppData/Local/Programs/Lagoral"
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lagoral'
fail() { echo "installer check: $*" >&2; exit 1; }

"$wine_run" "$setup" /S
wineserver -w  # the installer has ended
for f in Lagoral.exe lagoral-calc.exe LICENSE.txt uninstall.exe; do
  [ -f "$install_dir/$f" ] || fail "$f not installed in $install_dir"
done
[ -f "$start_menu/Lagoral.lnk" ] || fail "no Start menu entry"
"$wine_run" reg query "$key" /v UninstallString >/dev/null || fail "not registered for uninstalling"

# The entry in the list of installed programs. A value of the key, as text.
value() {
  "$wine_run" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print }'
}
[ "$(value DisplayVersion)" = "$version" ] || fail "entry's version: '$(value DisplayVersion)'"
[ -n "$(value Publisher)" ] || fail "entry without a publisher"
# The icon is the installed program's first.
program=$("$wine_run" winepath -w "$install_dir/Lagoral.exe" | tr -d '\r')
[ "$(value DisplayIcon)" = "$program,0" ] || fail "entry's icon: '$(value DisplayIcon)'"
# The size, in KiB, is what was installed (rounding aside).
size=$(value EstimatedSize)
[[ $size == 0x* ]] || fail "entry without a size"
bytes=$(find "$install_dir" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')
kib=$((bytes / 1024))
[ $((size)) -ge $((kib - 1)) ] && [ $((size)) -le $((kib + 1)) ] ||
  fail "entry's size $((size)) KiB, installed $kib KiB"

# The installed program runs.
out=$("$wine_run" "$install_dir/lagoral-calc.exe" --tsv --decimal-mark , 60 30 40 | head -n 1)
[ "$out" = "edtresul1	72" ] || fail "installed lagoral-calc printed '$out'"

"$wine_run" "$install_dir/uninstall.exe" /S
wineserver -w  # the uninstaller runs from a copy of itself: wait for it
[ ! -e "$install_dir" ] || fail "left behind: $(ls -A "$install_dir")"
[ ! -e "$start_menu/Lagoral.lnk" ] || fail "Start menu entry left behind"
if "$wine_run" reg query "$key" >/dev/null 2>&1; then fail "registration left behind"; fi
echo "installer check: installed, ran, uninstalled, nothing left"
