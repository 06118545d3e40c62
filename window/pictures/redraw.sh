#!/bin/sh
# Builds the picture generator in a temporary directory and draws every
# picture of the skin again, with pictures.cmake, into this directory.
#   ./redraw.sh          rewrite the pictures
#   ./redraw.sh --check  only report pictures that differ from a fresh drawing
# Needs CMake, a C++20 compiler, Qt 6 (QtGui) and the DejaVu Sans font.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(mktemp -d "${TMPDIR:-/tmp}/drawpictures.XXXXXX")
trap 'rm -rf "$build"' EXIT INT TERM
cmake -S "$here/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel 2 >/dev/null
if [ "${1:-}" = "--check" ]; then
    QT_QPA_PLATFORM=offscreen "$build/drawpictures" --check "$here"
else
    QT_QPA_PLATFORM=offscreen "$build/drawpictures" "$here"
    echo "pictures drawn in $here"
fi
