#!/bin/sh
# Compiles and links the Windows connection probe with a small driver using
# the 32-bit MinGW-w64 cross compiler, against the Remote Access Service
# library. Exits non-zero when the probe does not build or link, or when the
# result does not import the two service calls it must use.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cxx=${MINGW_CXX:-i686-w64-mingw32-g++}
objdump=${MINGW_OBJDUMP:-i686-w64-mingw32-objdump}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "check-windows-probe: $cxx not found (package g++-mingw-w64-i686)" >&2
    exit 1
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$cxx" -std=c++20 -O2 -Wall -Wextra -Werror -static \
    -I"$root/net" \
    "$root/net/connectionprobe_win.cpp" \
    "$root/tests/net/windowsprobedriver.cpp" \
    -lrasapi32 \
    -o "$out/windows-probe.exe"

if command -v "$objdump" >/dev/null 2>&1; then
    imports=$("$objdump" -p "$out/windows-probe.exe")
    for call in RasEnumConnectionsA RasGetConnectStatusA; do
        if ! printf '%s\n' "$imports" | grep -q "$call"; then
            echo "check-windows-probe: windows-probe.exe does not import $call" >&2
            exit 1
        fi
    done
fi

echo "check-windows-probe: Windows connection probe builds and links"
