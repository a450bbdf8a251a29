#!/usr/bin/env bash
# Takes the README's pictures of SmsDock against the demo site, on a virtual X display:
#
#   window.png    the window listing the first page of domestic numbers and, after a
#                 double-click on the first number, that number's messages
#   messages.png  the message list and the status line above it, cut from the same moment
#   inbox.png     the same part with the menu of the first message open
#
# and with --windows, the same moments of smsdock.exe under Wine (on the Win32 backend), against
# the same Linux demo site:
#
#   windows-window.png   the main window, as window.png
#   windows-inbox.png    the message list with the menu of the first message open, as inbox.png
#
# Usage: scripts/screenshots.sh [--windows] [OUTPUT_DIR]   (default: assets/screenshots)
# Needs a built tree (scripts/build.sh; SMSDOCK_BUILD_DIR names another one), for --windows also
# the Windows build (scripts/build-windows.sh; SMSDOCK_WINDOWS_BUILD_DIR) and Wine, and Xvfb,
# xdotool and ImageMagick's import (Debian: apt-get install xvfb xdotool imagemagick).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${SMSDOCK_BUILD_DIR:-$root/build}"
windows_dir="${SMSDOCK_WINDOWS_BUILD_DIR:-$root/build-windows}"
windows=false
if [[ "${1:-}" == "--windows" ]]; then
    windows=true
    shift
fi
out="${1:-$root/assets/screenshots}"
program="$build_dir/app/smsdock"
demo="$build_dir/demo/smsdock-demo-site"
if $windows; then
    program="$windows_dir/app/smsdock.exe"
    command -v wine >/dev/null || { echo "screenshots.sh: wine is missing" >&2; exit 1; }
fi

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null; then
        echo "screenshots.sh: $tool is missing (Debian: apt-get install xvfb xdotool imagemagick)" >&2
        exit 1
    fi
done
for built in "$program" "$demo"; do
    if [[ ! -f "$built" ]]; then
        echo "screenshots.sh: $built is not built yet; run scripts/build.sh" \
            "(and scripts/build-windows.sh) first" >&2
        exit 1
    fi
done
mkdir -p "$out"

work="$(mktemp -d)"
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[$i]}" 2>/dev/null || true
        wait "${pids[$i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: retries the command every tenth of a second.
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# A display of our own, just large enough for the window at 50, 50, without a window manager,
# so that the window shows exactly its client area.
display=90
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 720x860x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=("$!")
wait_for 10 test -e "/tmp/.X11-unix/X$display" || {
    cat "$work/xvfb.log" >&2
    echo "screenshots.sh: Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$display"

# The demo site on free ports. No notice box, no update pop-up window and no advert over the
# usage notes, so the pictures show the window itself.
"$demo" --quiet --state-dir "$work/demo" --env-file "$work/sites.env" \
    --primary-port 0 --secondary-port 0 --notice-port 0 --article-port 0 \
    --no-marker --none-values=notice --timer-ms 0 >"$work/demo.log" 2>&1 &
pids+=("$!")
wait_for 15 test -s "$work/sites.env" || {
    cat "$work/demo.log" >&2
    echo "screenshots.sh: the demo site did not start" >&2
    exit 1
}

# Whatever the program hands to the browser is only written down.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$*" >> "%s/opened.txt"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# find_window: the main window, by its caption.
find_window() {
    window="$(timeout 30 xdotool search --sync --onlyvisible --name 'SmsDock' | head -n1 || true)"
    if [[ -z "$window" ]]; then
        cat "$work/smsdock.log" >&2
        echo "screenshots.sh: the main window did not appear" >&2
        exit 1
    fi
}

# The start-up check lists the first domestic page; the demo site answers at once. Then a
# double-click on the first number lists its messages (its first click copies the number).
list_messages() {
    sleep 3
    xdotool mousemove --window "$window" 120 80 click --repeat 2 --delay 120 1
    sleep 3
    xdotool mousemove 710 850
    sleep 0.5
}

# open_message_menu: the inbox, the first message's code emphasized, and the menu of that
# message open on it.
open_message_menu() {
    xdotool mousemove --window "$window" 330 336 click 3
    sleep 1
}

# cut_inbox FILE: the status line at 1, 268 and the message list at 0, 301, 608 x 203 in the
# client area, with the menu. The menu is a window of its own, so this is cut from the screen,
# at the window's place there.
cut_inbox() {
    local x y
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=')"
    x=$X y=$((Y + 268))
    import -window root -crop "608x236+$x+$y" +repage "$1"
}

if ! $windows; then
    (
        set -a
        # shellcheck disable=SC1091
        . "$work/sites.env"
        set +a
        export QT_QPA_PLATFORM=xcb LANG="${LANG:-C.UTF-8}"
        export PATH="$work/bin:$PATH" no_proxy="127.0.0.1,localhost" NO_PROXY="127.0.0.1,localhost"
        unset WAYLAND_DISPLAY QT_SCALE_FACTOR
        exec "$program"
    ) >"$work/smsdock.log" 2>&1 &
    pids+=("$!")
    find_window
    list_messages
    import -window "$window" "$out/window.png"
    import -window "$window" -crop 608x236+0+268 +repage "$out/messages.png"
    open_message_menu
    cut_inbox "$out/inbox.png"
    xdotool key Escape
    identify "$out/window.png" "$out/messages.png" "$out/inbox.png"
    exit 0
fi

# smsdock.exe under Wine, in a prefix of its own on this display (a Wine server started without
# the display would give it no screen). Without a window manager Wine draws no frame: the X
# window is the program's client area, as on Linux.
wine_run="$root/cmake/windows/wine-run.sh"
prefix="$windows_dir/wine-screenshot-prefix"
stop_wine() { WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true; }
trap 'stop_wine; cleanup' EXIT
stop_wine
in_prefix() { SMSDOCK_WINE_DISPLAY=1 "$wine_run" "$prefix" "$@"; }
# Chinese in the window's font: SimSun is not in Wine, a free font with the same characters is.
in_prefix reg add 'HKCU\Software\Wine\Fonts\Replacements' /v SimSun /d "WenQuanYi Micro Hei" \
    /f >/dev/null 2>&1
(
    set -a
    # shellcheck disable=SC1091
    . "$work/sites.env"
    set +a
    SMSDOCK_CA_FILE="Z:${SMSDOCK_CA_FILE//\//\\}"  # the demo's CA as a Windows path
    export PATH="$work/bin:$PATH" no_proxy="127.0.0.1,localhost" NO_PROXY="127.0.0.1,localhost"
    exec env SMSDOCK_WINE_DISPLAY=1 "$wine_run" "$prefix" "$program"
) >"$work/smsdock.log" 2>&1 &
pids+=("$!")
find_window
list_messages
import -window "$window" "$out/windows-window.png"
open_message_menu
cut_inbox "$out/windows-inbox.png"
xdotool key Escape
identify "$out/windows-window.png" "$out/windows-inbox.png"
