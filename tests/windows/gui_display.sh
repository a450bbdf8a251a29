#!/usr/bin/env bash
# The ctest fixture "gui_display" of the Windows build (tests/CMakeLists.txt): one virtual X
# display for every Windows GUI test program, and the Wine prefix they run in, whose Wine server
# and desktop are started on that display (a server left from a run without it, or on another
# display, would give the programs no screen).
#
#   gui_display.sh start FILE PREFIX   starts Xvfb, writes its display name to FILE, readies the
#                                      prefix on it
#   gui_display.sh stop FILE PREFIX    ends the prefix's Wine server and Xvfb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wine_run="$here/../../cmake/windows/wine-run.sh"
[[ $# -eq 3 ]] || { echo "usage: $0 start|stop FILE PREFIX" >&2; exit 2; }
action="$1" file="$2" prefix="$3"

stop() {
    WINEPREFIX="$(realpath -m "$prefix")" wineserver --kill 2>/dev/null || true
    [[ -f "$file.pid" ]] && kill "$(cat "$file.pid")" 2>/dev/null || true
    rm -f "$file" "$file.pid" "$file.number"
}

case "$action" in
    start)
        stop
        command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; exit 1; }
        # Its own session and no inherited output: ctest waits for neither. Xvfb picks a free
        # display and writes its number to descriptor 3.
        setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
            3>"$file.number" </dev/null >"$file.log" 2>&1 &
        echo $! >"$file.pid"
        for _ in $(seq 200); do
            [[ -s "$file.number" ]] && break
            sleep 0.05
        done
        [[ -s "$file.number" ]] || { echo "Xvfb did not start:" >&2; cat "$file.log" >&2; exit 1; }
        display=":$(tr -d '[:space:]' <"$file.number")"
        # Chinese in the windows' font: SimSun is not in Wine, a free font with the same
        # characters is. This first program also starts the prefix's server on the display.
        in_prefix() { DISPLAY="$display" SMSDOCK_WINE_DISPLAY=1 "$wine_run" "$prefix" "$@"; }
        in_prefix reg add 'HKCU\Software\Wine\Fonts\Replacements' /v SimSun \
            /d "WenQuanYi Micro Hei" /f >/dev/null
        # No window manager runs on the display: Wine places the windows itself, instead of
        # waiting for a manager (two seconds each time a window hides) that never answers.
        in_prefix reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
        echo "$display" >"$file"
        ;;
    stop)
        stop
        ;;
    *)
        echo "usage: $0 start|stop FILE PREFIX" >&2
        exit 2
        ;;
esac
