#!/usr/bin/env bash
# Writes a Windows icon (.ico) holding the PNG pictures of SmsDock's icon (assets/icons/) in the
# sizes given: the program's own icon (app/smsdock.rc.in) and the installer's.
#
#   cmake/windows/make-ico.sh OUT.ico SIZE...
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 OUT.ico SIZE..." >&2; exit 2; }
target="$1"
shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# le16 N, le32 N: N as little-endian bytes.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# The header, one directory entry per size (a width or height of 256 is written as 0), then the
# PNG files one after the other.
offset=$((6 + 16 * $#))
{
    le16 0; le16 1; le16 $#
    for size in "$@"; do
        png="$root/assets/icons/smsdock-$size.png"
        length=$(stat -c %s "$png")
        printf "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size & 255)))\\x00\\x00"
        le16 1; le16 32; le32 "$length"; le32 "$offset"
        offset=$((offset + length))
    done
    for size in "$@"; do cat "$root/assets/icons/smsdock-$size.png"; done
} >"$target.part"
mv "$target.part" "$target"
