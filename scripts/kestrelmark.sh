#!/usr/bin/env bash
# One entry point for building, running and testing Kestrelmark on Debian.
#
#   scripts/kestrelmark.sh run     install what is missing, build, start the program
#   scripts/kestrelmark.sh test    install what is missing, build, run every test headless
#   scripts/kestrelmark.sh build   install what is missing and build
#   scripts/kestrelmark.sh package build the archive to hand to modders (build/kestrelmark-*.tar.gz)
#   scripts/kestrelmark.sh bench   build and run the benchmarks (needs Xvfb, installed here)
#
# The build goes to ./build (KESTRELMARK_BUILD_DIR to change it). Extra CMake
# settings can be given in KESTRELMARK_CMAKE_ARGS, for instance
# -DKESTRELMARK_UPDATE_SERVER=updates.example.org
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KESTRELMARK_BUILD_DIR:-$root/build}

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # the accessibility test switches the platform's accessibility on
    qt6-base-private-dev
    # the translations: lrelease builds the .ts files into the program, and
    # the translation test runs lupdate over the sources (Qt6LinguistTools)
    qt6-l10n-tools qt6-tools-dev
    libbenchmark-dev
    # the game's DAT archives: zlib streams; the archive and config fuzz
    # targets are built with clang's libFuzzer
    zlib1g-dev clang libclang-rt-14-dev
    fonts-dejavu-core
    # the check that the generated code page tables are current, and the
    # check that every C++ file keeps the checked-in .clang-format layout
    python3 clang-format git
    # headless and end-to-end tests: a real X server driven as a user would
    xvfb xauth xdotool procps
    # the Windows connection probe and code page, cross-compiled for 64-bit
    # Windows and run headless under Wine (locales: the Russian and US ones)
    g++-mingw-w64-x86-64 wine64 locales
    # the archive's menu entry and metainfo are validated, its entry launched
    # through GLib; the Windows icon resource is compiled (windres needs gcc)
    desktop-file-utils appstream libglib2.0-bin
    binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64
    # the shipped icons are compared with a fresh rendering of their SVG drawings
    librsvg2-bin icoutils
)

install_missing() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KESTRELMARK_CMAKE_ARGS:-}
    cmake --build "$build" -j"$(nproc)"
}

case "${1:-}" in
    build)
        install_missing
        configure_and_build
        ;;
    run)
        install_missing
        configure_and_build
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "Built $build/app/kestrelmark, but there is no display to show its window on"
            echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session."
            exit 1
        fi
        exec "$build/app/kestrelmark"
        ;;
    test)
        install_missing
        KESTRELMARK_CMAKE_ARGS="-DKESTRELMARK_WARNINGS_AS_ERRORS=ON ${KESTRELMARK_CMAKE_ARGS:-}"
        configure_and_build
        cd "$build"
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j2
        ;;
    package)
        install_missing
        configure_and_build
        (cd "$build" && cpack -G TGZ)
        ;;
    bench)
        install_missing
        configure_and_build
        for b in "$build"/bench/kestrelmark_bench_*; do
            [ -x "$b" ] && xvfb-run -a -s "-screen 0 1280x1024x24" "$b"
        done
        ;;
    *)
        sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
        exit 2
        ;;
esac
