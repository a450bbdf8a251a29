#!/usr/bin/env bash
# Runs a Windows GUI test program under Wine on the display of the ctest fixture "gui_display"
# (tests/windows/gui_display.sh), in the GUI tests' own prefix: the emulator of those programs.
#
#   cmake/windows/wine-gui-run.sh DISPLAY_FILE GUI_PREFIX CONSOLE_PREFIX PROGRAM.exe [ARGUMENTS...]
#
# Without the fixture's display (ctest listing a program's cases before any fixture runs) the
# program runs in the console prefix, without a display, so that no Wine server of the GUI
# prefix starts without a screen.
set -euo pipefail
[[ $# -ge 4 ]] || {
    echo "usage: $0 DISPLAY_FILE GUI_PREFIX CONSOLE_PREFIX PROGRAM.exe [ARGUMENTS...]" >&2
    exit 2
}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
file="$1" gui_prefix="$2" console_prefix="$3"
shift 3
display="$(cat "$file" 2>/dev/null || true)"
if [[ -n "$display" ]]; then
    export DISPLAY="$display" SMSDOCK_WINE_DISPLAY=1
    exec "$here/wine-run.sh" "$gui_prefix" "$@"
fi
exec "$here/wine-run.sh" "$console_prefix" "$@"
