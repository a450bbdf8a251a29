#!/usr/bin/env bash
# smsdock.exe under Wine on a virtual display, against the Linux demo site: the main window
# comes up by itself, its number list shows the first domestic page of the demo site exactly as
# the Linux smsdock-cli reads it, and the window closes when asked, ending the program.
# smsdock-window-probe.exe (window_probe.cpp) reads the window from outside, in the same prefix.
#
#   window_demo_test.sh PREFIX SMSDOCK.exe PROBE.exe LINUX_DEMO_SITE LINUX_SMSDOCK_CLI
#
# The prefix is the test's own, with its own Wine server and desktop on this test's display
# (a desktop left from a run without a display would show nothing). Exit 77 (skipped) without
# xvfb-run.
set -euo pipefail
prefix="$1" smsdock_exe="$2" probe_exe="$3" linux_demo="$4" linux_cli="$5"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wine_run="$here/../../cmake/windows/wine-run.sh"

if [[ -z "${SMSDOCK_ON_XVFB:-}" ]]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "SKIP: xvfb-run is missing (Debian package xvfb): no display for smsdock.exe" >&2
        exit 77
    fi
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env SMSDOCK_ON_XVFB=1 "$0" "$@"
fi

scratch="$(mktemp -d)"
sessions=()
cleanup() {
    local session
    for session in "${sessions[@]}"; do kill -TERM -- "-$session" 2>/dev/null || true; done
    WINEPREFIX="$(realpath -m "$prefix")" wineserver --kill 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s "$scratch/smsdock.err" ]] && echo "smsdock.exe said: $(cat "$scratch/smsdock.err")" >&2
    exit 1
}
in_prefix() { SMSDOCK_WINE_DISPLAY=1 "$wine_run" "$prefix" "$@"; }

# await SECONDS COMMAND...: runs the command every tenth of a second until it succeeds.
await() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Chinese in the window's font: SimSun is not in Wine, a free font with the same characters is.
in_prefix reg add 'HKCU\Software\Wine\Fonts\Replacements' /v SimSun /d "WenQuanYi Micro Hei" /f \
    >/dev/null 2>&1 || fail "cannot set the font replacement in $prefix"

setsid "$linux_demo" --quiet --primary-port 0 --secondary-port 0 --notice-port 0 \
    --article-port 0 --state-dir "$scratch/state" --env-file "$scratch/demo.env" \
    </dev/null >/dev/null 2>"$scratch/demo.err" &
sessions+=("$!")
await 20 test -f "$scratch/demo.env" || fail "no env file from the demo site: $(cat "$scratch/demo.err")"
set -a
# shellcheck disable=SC1091
. "$scratch/demo.env"
set +a

expected="$("$linux_cli" numbers --json | grep -oE '"display":"[^"]*"' | cut -d'"' -f4)"
[[ "$(wc -l <<<"$expected")" -eq 20 ]] || fail "the Linux smsdock-cli read no page of 20: $expected"

# The site hosts reach the program through the environment; the demo's CA as a Windows path
# (Z: is the root of the Unix file system).
SMSDOCK_CA_FILE="Z:${SMSDOCK_CA_FILE//\//\\}"
setsid env SMSDOCK_WINE_DISPLAY=1 "$wine_run" "$prefix" "$smsdock_exe" </dev/null >/dev/null 2>"$scratch/smsdock.err" &
program=$!
sessions+=("$program")
started=$SECONDS

numbers_shown() {
    local status=0
    shown="$(in_prefix "$probe_exe" numbers 2>"$scratch/probe.err")" || status=$?
    [[ "$status" -eq 0 || "$status" -eq 3 ]] || fail "the probe failed: $(cat "$scratch/probe.err")"
    # A domestic cell is the number between two spaces, as the listing page has it.
    [[ "$(sed 's/^ \(.*\) $/\1/' <<<"$shown")" == "$expected" ]]
}
shown=""
await 120 numbers_shown ||
    fail "the number list does not show the demo's first page:"$'\n'"$shown"$'\n'"expected:"$'\n'"$expected"
listed_after=$((SECONDS - started))

in_prefix "$probe_exe" close || fail "the probe could not ask the main window to close"
program_ended() { ! kill -0 "$program" 2>/dev/null; }
await 60 program_ended || fail "smsdock.exe is still running 60 seconds after its window closed"
status=0
wait "$program" || status=$?
[[ "$status" -eq 0 ]] || fail "smsdock.exe ended with $status after its window closed"
echo "smsdock.exe listed the demo site's 20 numbers under Wine (after ${listed_after}s) and ended when its window closed"
