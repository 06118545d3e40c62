#!/usr/bin/env bash
# The program in a folder whose name is not valid UTF-8 (a Latin-1 byte, as
# an old archive unpacks it), started under a real X server and clicked. The
# system cannot give that name as text, so the program must refuse with a
# message instead of writing anywhere: not into the root folder, not into the
# working directory, not into a folder whose name merely looks the same.
# Usage: foreign_folder.sh PROGRAM SKINTABLE
set -euo pipefail

program=$1
skintable=$2
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then
        kill -9 "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

folder="$work/Fallout "$'\xe9'"dit"
# What a lossy reading of the name gives (U+FFFD in UTF-8): it must stay empty.
lookalike="$work/Fallout "$'\xef\xbf\xbd'"dit"
mkdir -p "$folder" "$lookalike" "$work/elsewhere" "$work/run"
chmod 700 "$work/run"
cp "$program" "$folder/kestrelmark"
export XDG_RUNTIME_DIR=$work/run
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER

# What the root folder holds under the three names before the click.
root_state() {
    local f
    for f in /Maps.txt /City.txt /Map.msg; do
        if [ -e "$f" ] || [ -L "$f" ]; then echo "$f $(cksum <"$f" 2>/dev/null || echo unreadable)"; else echo "$f none"; fi
    done
}
root_before=$(root_state)

# shellcheck source=../support/xsession.sh
. "$(dirname "$0")/../support/xsession.sh"
start_xserver
load_skin "$skintable"
is_main() { [ "$(size_of "$1")" = "$main_size" ]; }

step "the program starts in the folder and shows its window"
(cd "$work/elsewhere" && exec "$folder/kestrelmark") >"$work/out" 2>&1 &
app_pid=$!
main=
for _ in $(seq 600); do
    for w in $(windows_of "$app_pid"); do is_main "$w" && main=$w; done
    [ -n "$main" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/out")"
    sleep 0.1
done
[ -n "$main" ] || fail "no main window within 60 seconds"
xdotool windowfocus --sync "$main"

step "MAKE NEW CITY is clicked"
click_on "$main" Image2

step "the click returns with a message"
# A message box carries the program's title, as the main window does; a
# tooltip carries none.
title=$(xdotool getwindowname "$main")
box=
for _ in $(seq 600); do
    for w in $(windows_of "$app_pid"); do
        is_main "$w" || [ "$(xdotool getwindowname "$w" 2>/dev/null)" != "$title" ] || box=$w
    done
    [ -n "$box" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/out")"
    sleep 0.1
done
[ -n "$box" ] || fail "no message within 60 seconds of the click"

step "nothing was written anywhere"
[ "$(ls -A "$folder")" = kestrelmark ] || fail "the folder holds $(ls -A "$folder" | tr '\n' ' ')"
cmp -s "$program" "$folder/kestrelmark" || fail "the program file changed"
[ -z "$(ls -A "$lookalike")" ] || fail "files written into the look-alike folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written into the working directory"
[ "$(root_state)" = "$root_before" ] || fail "the root folder changed: $(root_state)"
[ "$(ls -A "$work" | LC_ALL=C sort | od -An -c)" = "$(printf '%s\n' elsewhere display skin "Fallout "$'\xe9'"dit" "Fallout "$'\xef\xbf\xbd'"dit" out run xvfb.log | LC_ALL=C sort | od -An -c)" ] ||
    fail "the work folder holds something new: $(ls -A "$work" | tr '\n' ' ')"

step "the message closes and the window goes on"
xdotool windowfocus --sync "$box"
xdotool key Return
gone=
for _ in $(seq 600); do
    if ! windows_of "$app_pid" | grep -qx "$box"; then gone=1; break; fi
    sleep 0.1
done
[ -n "$gone" ] || fail "the message did not close"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
is_main "$main" || fail "the main window is gone"
echo "PASS"
