#!/usr/bin/env bash
# Builds everything that builds for Windows into build-windows/: the third-party libraries from
# Debian's source packages first (once, into a cache folder; cmake/windows/third-party.sh), then
# smsdock-cli.exe, smsdock-demo-site.exe and the test programs with mingw-w64, and the download
# made from them (build-windows/package/; scripts/package-windows.sh names it).
#
#   scripts/build-windows.sh
#
# The Linux build's loopback servers and test drivers, which the Windows tests use from the
# other side of the wire, come from build/ (scripts/test.sh --windows builds them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh" "$root/scripts/debian-packages-windows.txt"

prefix="$("$root/cmake/windows/third-party.sh" | tail -n 1)"
build_dir="${SMSDOCK_WINDOWS_BUILD_DIR:-$root/build-windows}"
native_dir="${SMSDOCK_BUILD_DIR:-$root/build}"
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$prefix" -DSMSDOCK_NATIVE_BUILD_DIR="$native_dir"
else
    cmake "$build_dir" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)"
