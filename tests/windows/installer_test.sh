#!/usr/bin/env bash
# The installer, in a Wine prefix of its own (so that the tests' prefix stays clean): a silent
# install for the current user, without administrator rights, puts the zip's files under the
# user's local application data, the Start-menu entries and the uninstall entry in place and
# starts nothing; a silent uninstall takes all of it away again, leaving the prefix's files as
# they were before, but for the uninstaller's own copy in the temporary folder (an NSIS
# uninstaller runs from there, and Windows removes it at the next restart).
#
#   installer_test.sh SETUP.exe ZIP VERSION PREFIX WINE_RUN_SCRIPT
set -euo pipefail
setup="$(realpath "$1")" zip="$(realpath "$2")" version="$3" prefix="$(realpath -m "$4")"
wine_run_script="$5"
export LC_ALL=C.UTF-8
# No desktop entries on this machine for the Start-menu entries made in the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
wine_run() { "$wine_run_script" "$prefix" "$@"; }

# The files of the prefix's drive C:, apart from the temporary folders.
files_of_prefix() {
    (cd "$prefix/drive_c" && find . \( -type f -o -type l \) -printf '%P\n' |
        grep -v -i -E '(^|/)temp/' | sort)
}

# hex_utf16 TEXT: TEXT in UTF-16LE, as the hex digits od prints.
hex_utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -d ' \n'; }

# Processes started from the installed folder.
installed_processes() { ps -eo args | grep -F 'Programs\SmsDock' | grep -v grep || true; }

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\SmsDock'

# A run that failed half-way leaves its install behind: the prefix is made afresh then.
if [[ -d "$prefix/drive_c" ]] && files_of_prefix | grep -q -i 'Programs/SmsDock/'; then
    WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true
    rm -rf "$prefix"
fi
wine_run cmd /c exit  # makes the prefix on first use
rm -rf "$prefix"/drive_c/users/*/Temp/~nsu*.tmp  # the uninstaller copies of earlier runs
before="$(files_of_prefix)"

wine_run "$setup" /S || fail "the silent install failed"

user_dir="$(cd "$prefix/drive_c/users" && ls -d */AppData/Local/Programs/SmsDock 2>/dev/null | head -1)"
[[ -n "$user_dir" ]] || fail "nothing under the user's AppData\\Local\\Programs\\SmsDock"
installed="$prefix/drive_c/users/$user_dir"
[[ -z "$(installed_processes)" ]] || fail "the silent install started: $(installed_processes)"

# The zip's files, byte for byte, and the uninstaller.
unzip -q "$zip" -d "$scratch"
packaged="$scratch/SmsDock-$version-win64-绿色版"
expected="$( (cd "$packaged" && find . -type f -printf '%P\n'; echo uninstall.exe) | sort)"
[[ "$(cd "$installed" && find . -type f -printf '%P\n' | sort)" == "$expected" ]] ||
    fail "installed files differ from the zip's: $(cd "$installed" && ls)"
(cd "$packaged" && for file in *; do cmp -s "$file" "$installed/$file" || exit 1; done) ||
    fail "an installed file differs from the zip's"

# The Start-menu entries, each naming its target.
menu="$(ls -d "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/SmsDock 2>/dev/null | head -1)"
[[ -n "$menu" ]] || fail "no SmsDock folder in the Start menu"
shortcuts=("SmsDock 试用演示.lnk:试用演示.bat")
[[ -f "$packaged/smsdock.exe" ]] && shortcuts+=("SmsDock.lnk:smsdock.exe")
[[ "$(ls "$menu" | wc -l)" -eq ${#shortcuts[@]} ]] || fail "unexpected Start-menu entries: $(ls "$menu")"
for shortcut in "${shortcuts[@]}"; do
    link="$menu/${shortcut%%:*}"
    [[ -f "$link" ]] || fail "no Start-menu entry ${shortcut%%:*}"
    od -An -tx1 -v "$link" | tr -d ' \n' | grep -q "$(hex_utf16 "${shortcut#*:}")" ||
        fail "${shortcut%%:*} does not point at ${shortcut#*:}"
done

# The uninstall entry, for the user.
entry="$(wine_run reg query "$uninstall_key" 2>/dev/null | tr -d '\r')" ||
    fail "no uninstall entry under $uninstall_key"
for value in "DisplayName.*SmsDock" "DisplayVersion.*$version" \
    'UninstallString.*Programs\\SmsDock\\uninstall\.exe' 'QuietUninstallString.*uninstall\.exe" /S'; do
    grep -qE "$value" <<<"$entry" || fail "the uninstall entry lacks $value:"$'\n'"$entry"
done

# The uninstaller hands over to a copy of itself in the temporary folder and returns; the copy
# does the work, so this waits for its result.
wine_run "$installed/uninstall.exe" /S || fail "the silent uninstall failed"
for _ in $(seq 600); do
    [[ ! -e "$installed" && ! -e "$menu" ]] && ! ps -eo args | grep -q '[~]nsu' && break
    sleep 0.1
done
[[ ! -e "$installed" ]] || fail "left behind: $(cd "$installed" && ls)"
[[ ! -e "$menu" ]] || fail "the Start-menu folder is left behind"
! wine_run reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left behind"
after="$(files_of_prefix)"
[[ "$after" == "$before" ]] || fail "files left behind or changed:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
echo "installed $(wc -l <<<"$expected") files and ${#shortcuts[@]} Start-menu entries, then uninstalled them all"
