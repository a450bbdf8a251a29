#!/usr/bin/env bash
# Checks that a Windows executable is one file that runs on a bare Windows 10: it imports only
# DLLs that come with Windows (no libwinpthread-1.dll, libstdc++-6.dll, libgcc_s_seh-1.dll,
# zlib1.dll, libcurl.dll ...).
#
#   check_imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump="$1" program="$2"
# Windows' own DLLs that a program of ours may import; the names compared in lower case.
allowed=(advapi32.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll dwmapi.dll gdi32.dll
    gdiplus.dll imm32.dll kernel32.dll msvcrt.dll normaliz.dll ole32.dll oleaut32.dll
    secur32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll windowscodecs.dll
    winmm.dll ws2_32.dll)
imports="$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')"
[[ -n "$imports" ]] || { echo "$program: no import table found" >&2; exit 1; }
status=0
for dll in $imports; do
    if [[ " ${allowed[*]} " != *" $dll "* ]]; then
        echo "$program imports $dll, which Windows does not have" >&2
        status=1
    fi
done
echo "$program imports:" $imports
exit $status
