#!/usr/bin/env bash
# add-to-menu.sh with more than one unpacked copy, and with a folder name it
# must refuse, all under a private XDG_DATA_HOME: --remove takes away only
# the entry of its own copy, and with it everything the add made; a folder
# whose name is not valid UTF-8 gets no entry. Usage: menu_script.sh ARCHIVE
set -euo pipefail

archive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "-- $*"; }

id=org.kestrelmark.Kestrelmark
unpack() {
    mkdir -p "$work/unpack"
    tar -xzf "$archive" -C "$work/unpack"
    mv "$work/unpack"/* "$1"
}
copy_a="$work/copy A"
copy_b="$work/copy B"
unpack "$copy_a"
unpack "$copy_b"

export HOME=$work/home XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_DATA_HOME"
data=$XDG_DATA_HOME
entry=$data/applications/$id.desktop

step "two copies added in turn: the entry starts the last one"
"$copy_a/add-to-menu.sh" >/dev/null
"$copy_b/add-to-menu.sh" >/dev/null
grep -qxF "TryExec=$copy_b/kestrelmark" "$entry" || fail "the entry does not start copy B"

step "--remove from the other copy leaves that entry alone, and says so"
if "$copy_a/add-to-menu.sh" --remove 2>"$work/said"; then
    fail "--remove from copy A reported success for copy B's entry"
fi
grep -qF "$copy_b/kestrelmark" "$work/said" || fail "the refusal does not name copy B: $(cat "$work/said")"
grep -qxF "TryExec=$copy_b/kestrelmark" "$entry" || fail "copy A's --remove took copy B's entry"
[ -f "$data/icons/hicolor/64x64/apps/$id.png" ] || fail "copy A's --remove took copy B's 64 px icon"
[ -f "$data/icons/hicolor/scalable/apps/$id.svg" ] || fail "copy A's --remove took copy B's scalable icon"

step "--remove from the copy the entry starts leaves nothing behind"
"$copy_b/add-to-menu.sh" --remove >/dev/null
left=$(cd "$data" && find . -mindepth 1)
[ -z "$left" ] || fail "left behind in XDG_DATA_HOME: $left"
"$copy_a/add-to-menu.sh" --remove >/dev/null || fail "--remove with no entry at all failed"

step "what others keep in the same folders stays"
mkdir -p "$data/applications" "$data/icons/hicolor/64x64/apps"
echo other >"$data/applications/other.desktop"
echo other >"$data/icons/hicolor/64x64/apps/other.png"
"$copy_a/add-to-menu.sh" >/dev/null
"$copy_a/add-to-menu.sh" --remove >/dev/null
left=$(cd "$data" && find . -mindepth 1 | sort | tr '\n' ' ')
expected="./applications ./applications/other.desktop ./icons ./icons/hicolor ./icons/hicolor/64x64 ./icons/hicolor/64x64/apps ./icons/hicolor/64x64/apps/other.png "
[ "$left" = "$expected" ] || fail "after add and remove XDG_DATA_HOME holds: $left"
rm -rf "${data:?}"/*

step "a folder whose name is not valid UTF-8 is refused with a message"
latin1=$work/$'Mods f\xfcr Fallout'
mv "$copy_a" "$latin1"
if "$latin1/add-to-menu.sh" >/dev/null 2>"$work/said"; then
    fail "add-to-menu.sh reported success for a folder name that is not UTF-8"
fi
grep -q "not valid UTF-8" "$work/said" || fail "no word of UTF-8 in: $(cat "$work/said")"
[ ! -e "$entry" ] || fail "an entry was written for the folder that is not UTF-8"
left=$(cd "$data" && find . -mindepth 1)
[ -z "$left" ] || fail "the refused add left: $left"

echo "menu script: all steps passed"
