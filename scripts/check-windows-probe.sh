#!/bin/sh
# Builds the Windows-only sources for 64-bit Windows with the MinGW-w64 cross
# compiler and runs them under Wine, without a display:
#
#   check-windows-probe.sh probe      the connection probe, against rasapi32:
#                                     it must import the two Remote Access
#                                     calls, and on a machine without a
#                                     remote-access link print "Offline"
#   check-windows-probe.sh codepage   the system code page: 1251 under a
#                                     Russian locale, 1252 under US English
#   check-windows-probe.sh            both
#
# Exits non-zero when a program does not build, does not run or says the
# wrong thing. Wine gets a prefix of its own in a temporary directory, so the
# check runs the same as root, as a user and in a fresh clone.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++}
objdump=${MINGW_OBJDUMP:-x86_64-w64-mingw32-objdump}

fail() {
    echo "check-windows-probe: $*" >&2
    exit 1
}

command -v "$cxx" >/dev/null 2>&1 || fail "$cxx not found (package g++-mingw-w64-x86-64)"
# Debian's wine64 package puts the loader outside PATH; the wine package adds
# wrappers on PATH.
wine=${WINE:-}
if [ -z "$wine" ]; then
    for candidate in wine64 wine /usr/lib/wine/wine64; do
        if command -v "$candidate" >/dev/null 2>&1; then
            wine=$(command -v "$candidate")
            break
        fi
    done
fi
[ -n "$wine" ] || fail "Wine not found (package wine64)"
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo)

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrelmark-wine.XXXXXX")
cleanup() {
    # Ends this prefix's wineserver only; other Wine sessions keep theirs.
    if [ -n "$wineserver" ]; then
        WINEPREFIX="$work/prefix" "$wineserver" -k >/dev/null 2>&1 || true
        WINEPREFIX="$work/prefix" "$wineserver" -w >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

build() { # output, sources and libraries...
    out=$1
    shift
    "$cxx" -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -static -I"$root/net" "$@" \
        -o "$work/$out" || fail "$out does not build"
}

# Runs a Windows program headless in the temporary prefix and prints its
# output. The first run creates the prefix, which takes a while.
run() { # program, extra environment...
    program=$1
    shift
    if ! env -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="${HOME:-$work}" WINEPREFIX="$work/prefix" WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=" LOCPATH="$work/locales" "$@" \
        timeout 300 "$wine" "$work/$program" >"$work/wine.out" 2>"$work/wine.log"; then
        cat "$work/wine.log" >&2
        fail "$program did not run under Wine"
    fi
    tr -d '\r' <"$work/wine.out"
}

expect() { # what, expected, actual
    if [ "$3" != "$2" ]; then
        fail "$1: expected \"$2\", got \"$3\""
    fi
    echo "check-windows-probe: $1: $3"
}

mkdir -p "$work/prefix" "$work/locales"

case $what in
    probe | all)
        build windows-probe.exe "$root/net/connectionprobe_win.cpp" \
            "$root/tests/wine/connectionprobedriver.cpp" -lrasapi32
        if command -v "$objdump" >/dev/null 2>&1; then
            imports=$("$objdump" -p "$work/windows-probe.exe")
            for call in RasEnumConnectionsA RasGetConnectStatusA; do
                printf '%s\n' "$imports" | grep -q "$call" ||
                    fail "windows-probe.exe does not import $call"
            done
        fi
        expect "connection probe on a machine without a remote-access link" Offline \
            "$(run windows-probe.exe)"
        ;;
esac

case $what in
    codepage | all)
        build codepage.exe "$root/entry/systemcodepage_win.cpp" \
            "$root/tests/wine/systemcodepagedriver.cpp"
        # Wine takes the Windows locale from the C library's, which falls back
        # to C (code page 1252) for a locale that is not installed. The two
        # are compiled into a directory of the check's own (LOCPATH), so the
        # system's locales are left as they are.
        for locale in ru_RU en_US; do
            localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" >/dev/null 2>&1 ||
                [ -d "$work/locales/$locale.UTF-8" ] ||
                fail "cannot compile the $locale.UTF-8 locale (package locales)"
        done
        expect "system code page under LANG=ru_RU.UTF-8" 1251 \
            "$(run codepage.exe LANG=ru_RU.UTF-8 LC_ALL= LC_CTYPE=)"
        expect "system code page under LANG=en_US.UTF-8" 1252 \
            "$(run codepage.exe LANG=en_US.UTF-8 LC_ALL= LC_CTYPE=)"
        ;;
esac

case $what in
    probe | codepage | all) ;;
    *) fail "unknown check \"$what\" (probe, codepage or none for both)" ;;
esac
