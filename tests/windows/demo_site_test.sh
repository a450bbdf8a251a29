#!/usr/bin/env bash
# smsdock-demo-site.exe under Wine, read by smsdock-cli.exe under Wine. The Windows demo site
# serves all four roles over plain HTTP on free ports and says where in its env file; the
# numbers of both number sites and a number's messages with their codes read the same as the
# Linux smsdock-cli reads them from the Linux demo site; Ctrl-C stops it, and it removes its env
# file as it goes.
#
#   demo_site_test.sh WINE_RUN DEMO_SITE.exe SMSDOCK_CLI.exe LINUX_DEMO_SITE LINUX_SMSDOCK_CLI
set -euo pipefail
wine_run="$1" demo_exe="$2" cli_exe="$3" linux_demo="$4" linux_cli="$5"
scratch="$(mktemp -d)"
sessions=()
cleanup() {
    local session
    for session in "${sessions[@]}"; do kill -TERM -- "-$session" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
free_ports=(--primary-port 0 --secondary-port 0 --notice-port 0 --article-port 0)

# await_file FILE SECONDS
await_file() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [[ -f "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

# Each site in a session of its own, so that a Ctrl-C (SIGINT) reaches that site alone. Under
# Wine the env file is given as a Windows path: Z: is the root of the Unix file system.
setsid "$wine_run" "$demo_exe" --quiet "${free_ports[@]}" \
    --env-file "Z:${scratch//\//\\}\\windows.env" </dev/null >"$scratch/windows.out" \
    2>"$scratch/windows.err" &
windows_site=$!
sessions+=("$windows_site")
setsid "$linux_demo" --quiet "${free_ports[@]}" --state-dir "$scratch/state" \
    --env-file "$scratch/linux.env" </dev/null >/dev/null 2>&1 &
sessions+=("$!")

await_file "$scratch/windows.env" 120 ||
    fail "no env file from smsdock-demo-site.exe: $(cat "$scratch/windows.err")"
await_file "$scratch/linux.env" 20 || fail "no env file from the Linux demo site"

# Four origins, all plain HTTP on 127.0.0.1, and no CA to trust; the same lines on stdout.
lines="$(cat "$scratch/windows.env")"
pattern='^SMSDOCK_PRIMARY_SITE=http://127\.0\.0\.1:[0-9]+
SMSDOCK_SECONDARY_SITE=http://127\.0\.0\.1:[0-9]+
SMSDOCK_NOTICE_SITE=http://127\.0\.0\.1:[0-9]+
SMSDOCK_ARTICLE_SITE=http://127\.0\.0\.1:[0-9]+$'
[[ "$lines" =~ $pattern ]] || fail "unexpected env file: $lines"
[[ "$(cat "$scratch/windows.out")" == "$lines" ]] || fail "stdout differs from the env file"

# cli WHICH ARGUMENTS...: smsdock-cli against the Windows (under Wine) or the Linux demo site.
cli() {
    local which="$1"
    shift
    (
        set -a
        # shellcheck disable=SC1090
        . "$scratch/$which.env"
        set +a
        if [[ "$which" == windows ]]; then
            "$wine_run" "$cli_exe" "$@"
        else
            "$linux_cli" "$@"
        fi
    )
}

# same ARGUMENTS...: prints the output, after checking both pairs read alike.
same() {
    local windows linux
    windows="$(cli windows "$@")" || fail "smsdock-cli.exe $* failed"
    linux="$(cli linux "$@")" || fail "smsdock-cli $* failed"
    [[ "$windows" == "$linux" ]] ||
        fail "smsdock-cli.exe $* under Wine reads otherwise:"$'\n'"$windows"$'\n'"Linux:"$'\n'"$linux"
    printf '%s\n' "$windows"
}

numbers="$(same numbers)"
[[ "$(grep -cE '^ *[0-9]+  [0-9]{11}$' <<<"$numbers")" -eq 20 ]] ||
    fail "not the 20 numbers of a listing page: $numbers"
same numbers --foreign --page 2 >/dev/null  # the secondary site
number="$(same numbers --json | grep -oE '"number":"[0-9]+"' | head -1 | cut -d'"' -f4)"
messages="$(same messages "$number" --json)"
grep -qE '"code":"[0-9]{4,8}"' <<<"$messages" || fail "no message with a code: $messages"
same messages "$number" >/dev/null

# Ctrl-C: the site stops, exits 0 and takes its env file with it.
kill -INT -- "-$windows_site"
status=0
wait "$windows_site" || status=$?
[[ "$status" -eq 0 ]] || fail "smsdock-demo-site.exe ended with $status after Ctrl-C"
[[ ! -e "$scratch/windows.env" ]] || fail "the env file is left behind"
echo "smsdock-demo-site.exe served smsdock-cli.exe on $(head -1 <<<"$lines" | cut -d= -f2) and stopped on Ctrl-C"
