#!/bin/sh
# Renders the icon files shipped with the program from the two hand-drawn
# SVG files beside this script; the outputs are checked in, so a build needs
# no SVG renderer.
#   kestrelmark-64.png  the desktop menu's bitmap icon
#   kestrelmark.ico     Windows: 16 px from kestrelmark-16.svg; 32, 48 and
#                       256 px (the last kept as PNG inside the .ico) from
#                       kestrelmark.svg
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
cp "$work/64.png" "$here/kestrelmark-64.png"
icotool --create --output="$here/kestrelmark.ico" \
    "$work/16.png" "$work/32.png" "$work/48.png" --raw="$work/256.png"
echo "icons drawn in $here"
