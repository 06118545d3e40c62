#!/bin/sh
# Builds the picture generator in a temporary directory and draws every
# picture of the skin again, with pictures.cmake, into window/pictures.
#   ./redraw.sh          rewrite the pictures
#   ./redraw.sh --check  only report pictures that differ from a fresh drawing
# Needs what the program's build needs and the DejaVu Sans font.
set -eu
source=$(cd "$(dirname "$0")/../.." && pwd)
pictures=$source/window/pictures
build=$(mktemp -d "${TMPDIR:-/tmp}/drawpictures.XXXXXX")
trap 'rm -rf "$build"' EXIT INT TERM
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DKESTRELMARK_BUILD_TESTS=OFF -DKESTRELMARK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel 2 --target drawpictures >/dev/null
generator=$build/tools/drawpictures/drawpictures
if [ "${1:-}" = "--check" ]; then
    QT_QPA_PLATFORM=offscreen "$generator" --check "$pictures"
else
    QT_QPA_PLATFORM=offscreen "$generator" "$pictures"
    echo "pictures drawn in $pictures"
fi
