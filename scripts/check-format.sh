#!/usr/bin/env bash
# Checks that every C++ file (*.cpp, *.h) is formatted as the repository's .clang-format says,
# with Debian's clang-format, changing nothing. Lists each file that differs and fails when one
# does. In a git checkout of this tree it checks the tracked files; elsewhere (an unpacked
# archive, say) every file under the root except build folders.
#
#   scripts/check-format.sh          check
#   clang-format -i FILE...          what to run on a file it lists
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
cd "$root"

files=()
if [[ "$(git rev-parse --show-toplevel 2>/dev/null)" == "$root" ]]; then
    while IFS= read -r -d '' file; do files+=("$file"); done \
        < <(git ls-files -z -- '*.cpp' '*.h')
else
    while IFS= read -r -d '' file; do files+=("${file#./}"); done \
        < <(find . -type d \( -name 'build*' -o -name '.git' \) -prune -o \
                -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi

differing=()
for file in "${files[@]}"; do
    [[ -f "$file" ]] || continue  # deleted but not yet committed
    clang-format --dry-run --Werror --style=file "$file" >/dev/null 2>&1 || differing+=("$file")
done

if [[ ${#differing[@]} -gt 0 ]]; then
    echo "Not formatted as .clang-format says (fix with: clang-format -i FILE...):" >&2
    printf '  %s\n' "${differing[@]}" >&2
    exit 1
fi
echo "Formatting: ${#files[@]} C++ files match .clang-format"
