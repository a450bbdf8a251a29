#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix, quietly: the emulator of the Windows
# build's tests (CMAKE_CROSSCOMPILING_EMULATOR), and the way to try smsdock-cli.exe by hand.
#
#   cmake/windows/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#
# The prefix is made on first use (a few seconds) and then reused. A wineserver is kept alive
# for five minutes after the last program ends, so that the next one starts in a tenth of a
# second instead of two or three. Arguments and the environment reach the program as UTF-8.
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 PREFIX PROGRAM.exe [ARGUMENTS...]" >&2; exit 2; }
export WINEPREFIX="$(realpath -m "$1")"  # Wine takes only an absolute path
shift
export WINEARCH=win64
# No noise on stderr (tests compare it); WINEDEBUG=-all,err+module shows a missing DLL.
export WINEDEBUG="${WINEDEBUG:--all}"
# Skip the prompts to install Mono and Gecko, which nothing here needs.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine takes the command line and the environment in the Unix locale's encoding.
export LC_ALL=C.UTF-8
# No window manager integration or display for console programs; a program with windows keeps
# the display it is given (SMSDOCK_WINE_DISPLAY=1, on the virtual display of xvfb-run).
if [[ "${SMSDOCK_WINE_DISPLAY:-}" != 1 ]]; then
    unset DISPLAY WAYLAND_DISPLAY
fi

if [[ ! -f "$WINEPREFIX/.smsdock-ready" ]]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [[ ! -f "$WINEPREFIX/.smsdock-ready" ]]; then
            wineboot --init >"$WINEPREFIX.log" 2>&1 ||
                { cat "$WINEPREFIX.log" >&2; exit 1; }
            wineserver --wait
            touch "$WINEPREFIX/.smsdock-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi

# The Wine server and the services it starts (services.exe, winedevice.exe, rpcss.exe...) live
# on after the program, and a service inherits the standard error of the program that happened
# to start it: a caller that reads the program's output to its end (ctest listing the cases of a
# test program) would wait for them for five minutes. So the server is started here, detached
# and on /dev/null, and the services with it by a first program whose output goes nowhere.
server_pid_file="$WINEPREFIX.server-pid"
server_running() {
    local pid
    pid="$(cat "$server_pid_file" 2>/dev/null)" || return 1
    [[ -n "$pid" ]] && grep -q wineserver "/proc/$pid/cmdline" 2>/dev/null
}
if ! server_running; then
    (
        flock 9
        if ! server_running; then
            setsid wineserver --foreground --persistent=300 </dev/null >/dev/null 2>&1 9>&- &
            echo $! >"$server_pid_file"
            wine cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
