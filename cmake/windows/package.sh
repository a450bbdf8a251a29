#!/usr/bin/env bash
# Makes SmsDock's Windows download from the programs of the Windows build: the portable zip
# ("绿色版") and the installer, both with the same files.
#
#   cmake/windows/package.sh OUTPUT_DIR VERSION THIRD_PARTY_PREFIX PROGRAM.exe...
#
# writes into OUTPUT_DIR
#   SmsDock-VERSION-win64-绿色版/         the files, as the zip holds them
#   SmsDock-VERSION-win64-绿色版.zip      that folder; names stored as UTF-8 (flag 11 set)
#   SmsDock-VERSION-win64-setup.exe      the per-user installer (makensis, Debian's nsis)
#
# The folder holds the programs given (smsdock.exe, when the build makes it, smsdock-cli.exe and
# smsdock-demo-site.exe, stripped of their symbols), an example smsdock.ini, README.txt in
# Chinese and English, LICENSE.txt, THIRD-PARTY.txt (the licences of the libraries built in),
# 试用演示.bat (the demo site with the window on it) and SHA256SUMS of all of these. The texts
# are written for Windows (CRLF; UTF-8 with a byte-order mark where they hold Chinese, so that
# Notepad reads them right). Every file carries the time of the last commit rather than that of
# the build. Nothing is packed or compressed beyond the zip and the installer's own LZMA.
set -euo pipefail
[[ $# -ge 4 ]] || { echo "usage: $0 OUTPUT_DIR VERSION THIRD_PARTY_PREFIX PROGRAM.exe..." >&2; exit 2; }
out="$1" version="$2" third_party="$3"
shift 3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
templates="$here/package"
export LC_ALL=C.UTF-8  # names are UTF-8, and the zip says so

name="SmsDock-$version-win64-绿色版"
stage="$out/$name"
zip="$out/$name.zip"
setup="$out/SmsDock-$version-win64-setup.exe"
strip=x86_64-w64-mingw32-strip
epoch="${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}"

# text_for_windows [--bom] < IN > OUT: LF to CRLF, optionally with a UTF-8 byte-order mark.
text_for_windows() {
    [[ "${1:-}" == --bom ]] && printf '\xef\xbb\xbf'
    sed 's/\r$//; s/$/\r/'
}

# The read-me for what is in the folder: lines marked {window} only with smsdock.exe, lines
# marked {no window} only without it.
readme() {
    local keep drop
    if [[ -f "$stage/smsdock.exe" ]]; then keep='{window}' drop='{no window}'; else keep='{no window}' drop='{window}'; fi
    sed -e "/^$drop/d" -e "s/^$keep//" -e "s/@VERSION@/$version/g" "$templates/README.txt"
}

# The licences of what the programs link: the libraries of the third-party prefix, zlib, and
# the C and C++ runtime of mingw-w64 (Debian's copyright files of the packages they come from).
third_party_notices() {
    echo "SmsDock's Windows programs are built with mingw-w64 and link these libraries"
    echo "statically. Their licences follow."
    local dir name
    for dir in "$third_party"/share/licenses/*/; do
        name="$(basename "$dir")"
        section "$name" "$dir"*
    done
    section zlib /usr/share/doc/libz-mingw-w64-dev/copyright
    section "mingw-w64 runtime and winpthreads" /usr/share/doc/mingw-w64-x86-64-dev/copyright
    section "GCC runtime libraries (libstdc++, libgcc)" /usr/share/doc/gcc-mingw-w64-base/copyright
}

section() {
    local title="$1"
    shift
    printf '\n\n==== %s ====\n' "$title"
    local file
    for file in "$@"; do
        [[ -f "$file" ]] || { echo "package: $file is missing" >&2; exit 1; }
        printf '\n'
        cat "$file"
    done
}

# nsis_files OUT: the installer's macros for the staged files.
nsis_files() {
    local file
    {
        echo '!macro InstallFiles'
        for file in "${files[@]}"; do echo "    File \"$stage/$file\""; done
        echo '!macroend'
        echo '!macro DeleteFiles'
        for file in "${files[@]}"; do echo "    Delete \"\$INSTDIR\\$file\""; done
        echo '!macroend'
    } >"$1"
}

work="$out/work"  # what the zip and the installer are made from besides the folder
rm -rf "$stage" "$zip" "$setup" "$work"
mkdir -p "$stage" "$work"

for program in "$@"; do
    "$strip" --strip-all -o "$stage/$(basename "$program")" "$program"
done
[[ -f "$stage/smsdock-cli.exe" && -f "$stage/smsdock-demo-site.exe" ]] ||
    { echo "package: smsdock-cli.exe and smsdock-demo-site.exe are needed" >&2; exit 1; }
readme | text_for_windows --bom >"$stage/README.txt"
text_for_windows --bom <"$templates/smsdock.ini" >"$stage/smsdock.ini"
text_for_windows <"$root/LICENSE" >"$stage/LICENSE.txt"
third_party_notices | text_for_windows >"$stage/THIRD-PARTY.txt"
text_for_windows <"$templates/try-demo.bat" >"$stage/试用演示.bat"

mapfile -t files < <(cd "$stage" && find . -type f -printf '%P\n' | sort)
(cd "$stage" && sha256sum -- "${files[@]}") >"$stage/SHA256SUMS"
files+=(SHA256SUMS)
find "$stage" -exec touch -h -d "@$epoch" {} +

# The zip: the files under their top folder, in a fixed order (a folder named in the list would
# bring its files along in the order the file system lists them).
(
    cd "$out"
    printf '%s\n' "${files[@]/#/$name/}" >"$work/zip-contents.txt"
    TZ=UTC cmake -E tar cf "$zip" --format=zip --files-from="$work/zip-contents.txt" \
        --mtime="$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S') UTC"
)

# The installer.
"$here/make-ico.sh" "$work/smsdock.ico" 16 24 32 48 64 256
nsis_files "$work/files.nsh"
window=()
[[ -f "$stage/smsdock.exe" ]] && window=(-DWINDOW)
size_kb="$(du -sk --apparent-size "$stage" | cut -f1)"
makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
    -DFILES="$work/files.nsh" -DICON="$work/smsdock.ico" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$setup" "${window[@]}" "$templates/smsdock.nsi"

echo "$zip"
echo "$setup"
