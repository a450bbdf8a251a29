#!/usr/bin/env bash
# Sets everything up, checks the formatting of the C++ files, builds, and runs the whole test
# suite through ctest.
#
#   scripts/test.sh [--all | --windows] [CTEST ARGUMENTS...]
#
# A C++ file that differs from what .clang-format asks for fails the run before anything is
# built (scripts/check-format.sh lists it).
#
# With --all, or when CI=true, the suite then runs again under the sanitizers and the fuzz
# targets get a short run:
#   build-asan/  every test under AddressSanitizer and UndefinedBehaviorSanitizer
#   build-tsan/  the tests labelled "threads" (worker threads against the window thread)
#                under ThreadSanitizer
#   build-fuzz/  each libFuzzer target for 20 seconds (scripts/fuzz.sh)
# and then the Windows part (alone with --windows):
#   build-windows/  the cross build (scripts/build-windows.sh) and its tests under Wine, with the
#                   Linux build's loopback servers and test drivers on the other side
# The ctest arguments apply to the ordinary and the AddressSanitizer runs (with --windows, to
# the Windows run).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${SMSDOCK_BUILD_DIR:-$root/build}"
windows_dir="${SMSDOCK_WINDOWS_BUILD_DIR:-$root/build-windows}"

all=false
windows_only=false
[[ "${CI:-}" == true ]] && all=true
case "${1:-}" in
    --all)
        all=true
        shift
        ;;
    --windows)
        windows_only=true
        shift
        ;;
esac

# The Windows build and its tests under Wine, in the build's private Wine prefix.
windows_part() {
    "$root/scripts/build-windows.sh"
    # The servers and test drivers that run natively beside the Windows programs.
    cmake --build "$build_dir" --parallel "$(nproc)" --target smsdock-test-peer cli_process_tests \
        smsdock-cli smsdock-demo-site
    local status=0
    ctest --test-dir "$windows_dir" --output-on-failure --parallel "$(nproc)" --timeout 900 "$@" ||
        status=$?
    # The GUI tests' display goes with its fixture; should ctest have been cut short, here.
    "$root/tests/windows/gui_display.sh" stop "$windows_dir/gui-display.env" \
        "$windows_dir/wine-gui-prefix" || true
    for prefix in wine-prefix wine-smoke-prefix wine-window-prefix wine-gui-prefix; do
        WINEPREFIX="$windows_dir/$prefix" wineserver --kill 2>/dev/null || true
    done
    return "$status"
}

if $windows_only; then
    "$root/scripts/ensure-packages.sh"
    "$root/scripts/check-format.sh"
    if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
        cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    windows_part "$@"
    exit
fi

"$root/scripts/ensure-packages.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"

$all || exit 0

# configure_and_build DIR SANITIZERS [TARGETS...]
configure_and_build() {
    local dir="$1" sanitizers="$2"
    shift 2
    if [[ ! -f "$dir/CMakeCache.txt" ]]; then
        cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DSMSDOCK_SANITIZE="$sanitizers" >/dev/null
    fi
    local targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}

echo "== AddressSanitizer and UndefinedBehaviorSanitizer =="
configure_and_build "$root/build-asan" address,undefined
# Leaks are reported; the suppressions name only libraries we link but do not own.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1" \
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$(nproc)" \
        --label-exclude packaging --timeout 600 "$@"

echo "== ThreadSanitizer =="
# The tests labelled "threads" (tests/CMakeLists.txt): those in which a worker thread calls into
# the window layer, fetches, shows boxes or ends the program while the window thread handles
# input, and the globals shared between threads. The target threads_tests builds exactly their
# programs and the programs they start. The hostile matrix's page of 200,000 numbers is left out
# here: its 600,000 cross-thread calls take minutes under ThreadSanitizer and add nothing the
# other cases do not check.
# intercept_tls_get_addr=0: Debian 12's ThreadSanitizer misreads the bounds of a thread-local
# block that a library loaded at run time allocates (libjpeg under Qt's JPEG plugin) and dies
# trying to map terabytes of shadow for it, depending on where ASLR put the block.
configure_and_build "$root/build-tsan" thread threads_tests
TSAN_OPTIONS="suppressions=$root/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1:intercept_tls_get_addr=0" \
    ctest --test-dir "$root/build-tsan" --output-on-failure --parallel "$(nproc)" \
        --label-regex '^threads$' --exclude-regex 200000_pattern_matches --timeout 600

echo "== Fuzz targets =="
"$root/scripts/fuzz.sh" all 20

echo "== Windows: the cross build and its tests under Wine =="
windows_part
