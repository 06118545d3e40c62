#!/bin/sh
# The Windows icon resource compiles with the MinGW resource compiler, and its
# icon group holds the 16, 32, 48 and 256 px images Explorer and the taskbar
# pick from. Usage: windows_icon.sh RCFILE
set -eu

rc=$1
windres=${MINGW_WINDRES:-x86_64-w64-mingw32-windres}
if ! command -v "$windres" >/dev/null 2>&1; then
    echo "FAIL: $windres not found (packages binutils-mingw-w64-x86-64, g++-mingw-w64-x86-64)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Compiled from another directory, as a build does: the .ico is found beside the .rc.
cd "$work"
"$windres" --output-format=coff "$rc" kestrelmark.o
"$windres" --output-format=res "$rc" kestrelmark.res
# Read back as text, the icon group lists each image as "\WIDTH\HEIGHT..."
# in octal; 0 stands for 256.
"$windres" --input-format=res --input=kestrelmark.res --output-format=rc >kestrelmark.txt
sizes=
# shellcheck disable=SC2013 # one word per image
for pair in $(sed -n 's/^ *"\\\([0-7]*\)\\\([0-7]*\)\\000\\000".*Element.*/\1:\2/p' kestrelmark.txt); do
    w=$(printf '%d' "0${pair%:*}")
    h=$(printf '%d' "0${pair#*:}")
    sizes="$sizes $(((w + 255) % 256 + 1))x$(((h + 255) % 256 + 1))"
done
if [ "$sizes" != " 16x16 32x32 48x48 256x256" ]; then
    echo "FAIL: the icon group holds${sizes:- no images}, not 16x16 32x32 48x48 256x256" >&2
    exit 1
fi
echo "windows icon: the resource compiles, with 16, 32, 48 and 256 px images"
