#!/usr/bin/env bash
# The Linux desktop integration shipped in the archive: the menu entry and the
# metainfo validate, and add-to-menu.sh, run from a folder whose path needs
# quoting, writes a per-user entry that validates and that a desktop's own
# launcher (GLib's, through gio) turns back into the path of that folder's
# program. --remove takes everything away again. Usage: desktop_entry.sh ARCHIVE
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
tar -xzf "$archive" -C "$work"
shipped=$(find "$work" -mindepth 1 -maxdepth 1 -type d)

step "the shipped menu entry and metainfo validate"
desktop-file-validate "$shipped/desktop/$id.desktop" || fail "desktop-file-validate: $id.desktop"
appstreamcli validate --no-net "$shipped/desktop/$id.metainfo.xml" || fail "appstreamcli: $id.metainfo.xml"
for icon in kestrelmark.svg kestrelmark-64.png; do
    [ -s "$shipped/desktop/$icon" ] || fail "$icon is missing from the folder"
done

# Every character the Exec= argument quotes or escapes, and a space.
folder="$work/Mods & Tools/it's \"new\" \$HOME \`here\` back\\slash; end"
mkdir -p "$(dirname "$folder")"
mv "$shipped" "$folder"
# Stands in for the program so that a launch shows which path it was given.
cat >"$folder/kestrelmark" <<STANDIN
#!/bin/sh
printf '%s' "\$0" >"$work/launched"
STANDIN
chmod +x "$folder/kestrelmark"

export HOME=$work/home
unset XDG_DATA_HOME
data=$HOME/.local/share
entry=$data/applications/$id.desktop

step "add-to-menu.sh writes an entry that validates and points at the folder"
"$folder/add-to-menu.sh"
desktop-file-validate "$entry" || fail "desktop-file-validate: the added entry"
[ -f "$data/icons/hicolor/64x64/apps/$id.png" ] || fail "no 64 px icon in the user's icon theme"
[ -f "$data/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon in the user's icon theme"
gio launch "$entry" || fail "gio could not launch the entry"
for _ in $(seq 100); do
    [ -f "$work/launched" ] && break
    sleep 0.1
done
[ "$(cat "$work/launched" 2>/dev/null)" = "$folder/kestrelmark" ] ||
    fail "the entry started '$(cat "$work/launched" 2>/dev/null)', not '$folder/kestrelmark'"
grep -qxF "Icon=$(printf '%s' "$folder" | sed 's/\\/\\\\/g')/desktop/kestrelmark.svg" "$entry" ||
    fail "Icon= does not name the folder's icon: $(grep '^Icon=' "$entry")"

step "run again after a move, it points at the new place"
moved=$work/moved
mv "$folder" "$moved"
"$moved/add-to-menu.sh"
rm -f "$work/launched"
gio launch "$entry" || fail "gio could not launch the entry after the move"
for _ in $(seq 100); do
    [ -f "$work/launched" ] && break
    sleep 0.1
done
[ "$(cat "$work/launched" 2>/dev/null)" = "$moved/kestrelmark" ] || fail "the entry still points at the old place"

step "--remove takes the entry and the icons away"
"$moved/add-to-menu.sh" --remove
[ ! -e "$entry" ] || fail "the entry is still there"
[ -z "$(find "$data/icons" -name "$id.*")" ] || fail "icons are still there"

echo "desktop entry: all steps passed"
