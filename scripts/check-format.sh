#!/bin/sh
# Fails when a C++ file of the repository differs from what the checked-in
# .clang-format makes of it. Run `clang-format -i` on the files it names.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
# shellcheck disable=SC2086
"${CLANG_FORMAT:-clang-format}" --dry-run --Werror $files
echo "check-format: $(printf '%s\n' $files | wc -l) files match .clang-format"
