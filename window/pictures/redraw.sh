#!/bin/sh
# Builds the picture generator in a temporary directory and draws every
# picture of the skin again, with pictures.cmake, into this directory.
#   ./redraw.sh          rewrite the pictures
#   ./redraw.sh --check  only report pictures that differ from a fresh drawing
# Needs what the program's build needs and the DejaVu Sans font.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(mktemp -d "${TMPDIR:-/tmp}/drawpictures.XXXXXX")
trap 'rm -rf "$build"' EXIT INT TERM
cmake -S "$here/../.." -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DKESTRELMARK_BUILD_TESTS=OFF -DKESTRELMARK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel 2 --target drawpictures >/dev/null
generator=$build/window/pictures/generator/drawpictures
if [ "${1:-}" = "--check" ]; then
    QT_QPA_PLATFORM=offscreen "$generator" --check "$here"
else
    QT_QPA_PLATFORM=offscreen "$generator" "$here"
    echo "pictures drawn in $here"
fi
