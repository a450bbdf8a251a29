#!/usr/bin/env bash
# The portable zip ("绿色版"): one top folder holding exactly the files the read-me lists, the
# names stored as UTF-8 (general purpose flag bit 11, which Windows' own unzipping reads), the
# sums in SHA256SUMS matching, smsdock-cli.exe --version run from the unpacked folder under
# Wine, and 试用演示.bat run by Wine's cmd: without smsdock.exe it lists the demo site's numbers
# with smsdock-cli.exe and ends, the demo site with it.
#
#   package_zip_test.sh ZIP VERSION WINE_RUN
set -euo pipefail
zip="$1" version="$2" wine_run="$3"
export LC_ALL=C.UTF-8
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

top="SmsDock-$version-win64-绿色版"
unzip -q "$zip" -d "$scratch"
[[ "$(ls "$scratch")" == "$top" ]] || fail "the zip's top level is not just $top: $(ls "$scratch")"
folder="$scratch/$top"

expected=(LICENSE.txt README.txt SHA256SUMS THIRD-PARTY.txt smsdock-cli.exe
    smsdock-demo-site.exe smsdock.ini 试用演示.bat)
[[ -f "$folder/smsdock.exe" ]] && expected+=(smsdock.exe)
actual="$(cd "$folder" && find . -mindepth 1 -printf '%P\n' | sort)"
[[ "$actual" == "$(printf '%s\n' "${expected[@]}" | sort)" ]] ||
    fail "unexpected files in the zip:"$'\n'"$actual"
grep -q "smsdock-cli.exe" "$folder/README.txt" || fail "the read-me does not list the files"
if [[ -f "$folder/smsdock.exe" ]]; then
    grep -q "^  smsdock.exe " "$folder/README.txt" || fail "the read-me leaves out smsdock.exe"
else
    ! grep -q "^  smsdock.exe " "$folder/README.txt" || fail "the read-me lists a missing smsdock.exe"
fi

# Every central directory entry with a name beyond ASCII has flag bit 11 (UTF-8) set.
non_ascii=0
while IFS=: read -r offset _; do
    flags=$(od -An -tu2 -j $((offset + 8)) -N2 "$zip" | tr -d ' ')
    length=$(od -An -tu2 -j $((offset + 28)) -N2 "$zip" | tr -d ' ')
    entry="$(tail -c +$((offset + 47)) "$zip" | head -c "$length")"
    if [[ "$entry" == *[![:ascii:]]* ]]; then
        non_ascii=$((non_ascii + 1))
        ((flags & 0x800)) || fail "$entry is not marked as UTF-8 in the zip"
    fi
done < <(grep -obUaP '\x50\x4b\x01\x02' "$zip")
[[ "$non_ascii" -ge 2 ]] || fail "found $non_ascii names beyond ASCII, expected the folder and the .bat"

(cd "$folder" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match"
[[ "$(wc -l <"$folder/SHA256SUMS")" -eq $((${#expected[@]} - 1)) ]] ||
    fail "SHA256SUMS does not cover every other file"

version_line="$("$wine_run" "$folder/smsdock-cli.exe" --version)"
[[ "$version_line" == "smsdock-cli $version" ]] || fail "smsdock-cli.exe --version said: $version_line"

# The .bat's way without the window (the window needs a display, which this test has not).
rm -f "$folder/smsdock.exe"
listing="$("$wine_run" cmd /c "Z:${folder//\//\\}\\试用演示.bat" --primary-port 0 \
    --secondary-port 0 --notice-port 0 --article-port 0 </dev/null 2>"$scratch/bat.err")" ||
    fail "试用演示.bat failed: $(cat "$scratch/bat.err")"
[[ "$(grep -cE '^ *[0-9]+  [0-9]{11}$' <<<"$listing")" -eq 20 ]] ||
    fail "试用演示.bat did not list the demo's 20 numbers:"$'\n'"$listing"$'\n'"$(cat "$scratch/bat.err")"
echo "the zip holds ${#expected[@]} files under $top, and 试用演示.bat lists the demo's numbers"
