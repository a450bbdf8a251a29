#!/usr/bin/env bash
# Makes SmsDock's Windows download: builds the Windows programs (scripts/build-windows.sh), then
# the portable zip and the per-user installer from them (cmake/windows/package.sh), and names
# the two files.
#
#   scripts/package-windows.sh
#
#   build-windows/package/SmsDock-<version>-win64-绿色版.zip
#   build-windows/package/SmsDock-<version>-win64-setup.exe
#
# scripts/test.sh --windows checks both under Wine (tests/windows).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${SMSDOCK_WINDOWS_BUILD_DIR:-$root/build-windows}"
"$root/scripts/build-windows.sh"
cmake --build "$build_dir" --target windows_package
ls -1 "$build_dir"/package/*.zip "$build_dir"/package/*-setup.exe
