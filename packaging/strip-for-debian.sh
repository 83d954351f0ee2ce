#!/bin/sh
# The strip step of the Debian package: what dh_strip does for programs, which
# also drops the compiler's .comment and .note sections that a plain strip
# keeps (lintian: binary-has-unneeded-section).
exec strip --remove-section=.comment --remove-section=.note "$@"
