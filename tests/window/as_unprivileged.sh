#!/bin/sh
# Runs a test program as an unprivileged user (nobody) when run as root, and
# as the caller otherwise: root can write into any folder, so a test of a
# folder closed to writing means nothing as root. The program is copied to a
# folder that user can reach, since the build tree may lie under a private
# home. Usage: as_unprivileged.sh PROGRAM [ARGS...]
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
program=$1
shift
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
chmod 755 "$place"
cp "$program" "$place/"
chmod 755 "$place/$(basename "$program")"
export HOME="$place"
cd "$place"
setpriv --reuid=65534 --regid=65534 --clear-groups -- "$place/$(basename "$program")" "$@"
