#!/usr/bin/env bash
# Debian's own checks of a built package, without installing it: lintian
# (pedantic; no error or warning allowed), hardening-check on every program,
# and no run path in the programs (the system's Qt needs none).
#
#   packaging/check-package-quality.sh build-package/lagoral_1.0.0_amd64.deb
set -euo pipefail

fail() {
  echo "check-package-quality: $*" >&2
  exit 1
}

[ $# -eq 1 ] || fail "usage: $0 PACKAGE.deb"
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/tree"

echo "-- lintian --pedantic"
# Tags are "X: package: tag ..."; E and W fail, the others are shown.
lintian --pedantic --display-info "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian" || true
! grep -q '^[EW]: ' "$work/lintian" || fail "lintian reports errors or warnings (above)"

echo "-- hardening-check"
# Two lines cannot say "yes" for any program built on Debian 12 (nor do they on 13), whatever its
# flags: stack-clash probes exist only in functions with a frame larger than a
# page (these programs have none), and the control-flow mark (IBT, SHSTK) is
# dropped by the linker because glibc's start files (Scrt1.o, crti.o) lack it.
# The flags themselves are in the package build's compile commands.
# Debian 13's hardening-check adds a line for arm64's branch protection
# (BTI and pointer authentication), which amd64 code cannot have: its
# counterpart there is the control-flow line.
no_branch_protection='^$'
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || no_branch_protection='^ Branch Protection: no, not found!$'
for program in "$work"/tree/usr/bin/*; do
  [ -L "$program" ] && continue
  report=$(hardening-check "$program" || true)
  echo "$report"
  unexpected=$(printf '%s\n' "$report" | sed 1d | grep -v ': yes' |
    grep -v '^ Stack clash protection: unknown, no -fstack-clash-protection instructions found$' |
    grep -v '^ Control flow integrity: no, not found!$' | grep -v "$no_branch_protection" || true)
  [ -z "$unexpected" ] || fail "$(basename "$program"): $unexpected"
done

echo "-- run paths"
for program in "$work"/tree/usr/bin/*; do
  [ -L "$program" ] && continue
  if readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)'; then
    fail "$(basename "$program") carries a run path"
  fi
done
echo "package passes lintian, hardening-check and has no run path"
