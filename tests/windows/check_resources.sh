#!/usr/bin/env bash
# What Explorer shows of smsdock.exe: its icon, its manifest, and a version whose description
# and product name read exactly as written (the .rc is UTF-8; a wrong code page in windres
# would turn the Chinese description into mojibake without a word).
#
#   check_resources.sh WINDRES PROGRAM.exe
set -euo pipefail
windres="$1" program="$2"
fail() {
    echo "FAIL: $(basename "$program"): $*" >&2
    exit 1
}
resources="$("$windres" -i "$program" -O rc)" || fail "windres cannot read its resources"

# windres writes a text beyond ASCII as L"\x4e3b...": the UTF-16 code units in hex.
escaped() {
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -v -tx2 --endian=big |
        tr -s ' \n' ' ' | sed 's/^ //; s/ $//; s/ /\\x/g; s/^/L"\\x/; s/$/"/; s/\\x0*/\\x/g'
}

grep -q '^1 14 /\* RT_GROUP_ICON \*/' <<<"$resources" || fail "no icon"
grep -q '/\* RT_MANIFEST \*/' <<<"$resources" || fail "no manifest"
grep -qF "VALUE \"FileDescription\", $(escaped "主要用途：注册账号收取验证码")" <<<"$resources" ||
    fail "the FileDescription is not 主要用途：注册账号收取验证码:"$'\n'"$(grep FileDescription <<<"$resources")"
grep -qF 'VALUE "ProductName", "SmsDock"' <<<"$resources" || fail "the ProductName is not SmsDock"
echo "$(basename "$program") has its icon, its manifest and its version"
