#!/bin/sh
# Renders the icon files shipped with the program from the two hand-drawn
# SVG files beside this script; the outputs are checked in, so a build needs
# no SVG renderer.
#   kestrelmark-64.png  the desktop menu's bitmap icon
#   kestrelmark.ico     Windows: 16 px from kestrelmark-16.svg; 32, 48 and
#                       256 px (the last kept as PNG inside the .ico) from
#                       kestrelmark.svg
#   ./redraw-icons.sh          rewrite the two files
#   ./redraw-icons.sh --check  only report the files that differ from a fresh rendering
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/redraw-icons.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

render() { # svg size
    rsvg-convert --width "$2" --height "$2" "$here/$1" --output "$work/$2.png"
}

render kestrelmark-16.svg 16
for size in 32 48 64 256; do
    render kestrelmark.svg "$size"
done
mkdir "$work/out"
cp "$work/64.png" "$work/out/kestrelmark-64.png"
icotool --create --output="$work/out/kestrelmark.ico" \
    "$work/16.png" "$work/32.png" "$work/48.png" --raw="$work/256.png"

if [ "${1:-}" = "--check" ]; then
    stale=0
    for f in kestrelmark-64.png kestrelmark.ico; do
        if ! cmp -s "$work/out/$f" "$here/$f"; then
            echo "$f differs from its SVG: run packaging/redraw-icons.sh" >&2
            stale=1
        fi
    done
    exit "$stale"
fi
cp "$work/out/kestrelmark-64.png" "$work/out/kestrelmark.ico" "$here/"
echo "icons drawn in $here"
