#!/usr/bin/env bash
# Starts and stops smsdock-test-peer for the ctest fixture "test_peer" (tests/CMakeLists.txt).
#
#   test_peer.sh start PEER FILE   starts it in the background, returns once FILE is written
#   test_peer.sh stop FILE         stops the peer that writes FILE
set -euo pipefail
case "${1:-}" in
    start)
        peer="$2" file="$3"
        [[ -f "$file.pid" ]] && kill "$(cat "$file.pid")" 2>/dev/null || true
        rm -f "$file" "$file.pid"
        # Its own session and no inherited output: ctest waits for neither.
        setsid "$peer" "$file" </dev/null >"$file.log" 2>&1 &
        echo $! >"$file.pid"
        for _ in $(seq 200); do
            [[ -f "$file" ]] && exit 0
            sleep 0.05
        done
        echo "smsdock-test-peer did not start:" >&2
        cat "$file.log" >&2
        exit 1
        ;;
    stop)
        file="$2"
        [[ -f "$file.pid" ]] && kill "$(cat "$file.pid")" 2>/dev/null || true
        rm -f "$file.pid"
        ;;
    *)
        echo "usage: $0 start PEER FILE | stop FILE" >&2
        exit 2
        ;;
esac
