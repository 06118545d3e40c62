#!/bin/sh
# Adds Kestrelmark to the application menu of the current user, pointing at
# the folder this script lies in. Run it again after moving the folder.
#   ./add-to-menu.sh           add (or update) the menu entry
#   ./add-to-menu.sh --remove  take this folder's menu entry away again
set -eu

id=org.kestrelmark.Kestrelmark
here=$(cd "$(dirname "$0")" && pwd -P)
data=${XDG_DATA_HOME:-$HOME/.local/share}
entry=$data/applications/$id.desktop
icon64=$data/icons/hicolor/64x64/apps/$id.png
iconsvg=$data/icons/hicolor/scalable/apps/$id.svg
program=$here/kestrelmark

usage() {
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}
if [ $# -gt 1 ]; then
    usage
elif [ $# -eq 1 ] && [ "$1" != "--remove" ]; then
    usage
fi

# A menu entry cannot carry a line break in a path, and a tab or other control
# character there is almost surely a mistake.
case $here in
*[[:cntrl:]]*)
    echo "add-to-menu.sh: the folder's path holds a control character: $here" >&2
    exit 1
    ;;
esac

# Values of a desktop entry escape a backslash as \\. Exec= in addition takes
# its argument in double quotes, inside which " ` $ and \ take a backslash,
# and a literal % is written %%.
as_string() {
    printf '%s' "$1" | sed 's/\\/\\\\/g'
}
as_argument() {
    quoted=$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')
    as_string "\"$quoted\""
}

if [ $# -eq 1 ]; then
    # Another unpacked copy may have added its own entry since this one did;
    # that entry stays. The entry is this copy's when its TryExec= names this
    # folder's program.
    if [ ! -e "$entry" ]; then
        echo "Kestrelmark has no menu entry to remove."
        exit 0
    fi
    if ! LC_ALL=C grep -qxF "TryExec=$(as_string "$program")" "$entry"; then
        other=$(LC_ALL=C sed -n 's/^TryExec=//p' "$entry")
        echo "add-to-menu.sh: the menu entry starts the copy of Kestrelmark at" >&2
        echo "${other:-(no program named)}, not the one in this folder; it was left as it is." >&2
        echo "Run add-to-menu.sh --remove from that folder, or delete $entry." >&2
        exit 1
    fi
    rm -f "$entry" "$icon64" "$iconsvg"
    # The folders an add makes, from the deepest up, where nothing else is
    # left in them.
    for folder in "$data/icons/hicolor/64x64/apps" "$data/icons/hicolor/64x64" \
        "$data/icons/hicolor/scalable/apps" "$data/icons/hicolor/scalable" \
        "$data/icons/hicolor" "$data/icons" "$data/applications"; do
        rmdir "$folder" 2>/dev/null || true
    done
    # Menus notice icons gone by the theme folder's time stamp.
    if [ -d "$data/icons/hicolor" ]; then
        touch "$data/icons/hicolor"
    fi
    echo "Kestrelmark removed from the menu."
    exit 0
fi

# A desktop entry is UTF-8 text: a path in another encoding gives an entry
# that menus reject, so the program could not be started from it.
if ! printf '%s' "$here" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
    echo "add-to-menu.sh: the folder's path is not valid UTF-8, which a menu entry needs" >&2
    echo "(the bytes that are not are shown as ?):" >&2
    printf '%s\n' "$here" | iconv -f UTF-8 -t UTF-8 -c 2>/dev/null >&2 ||
        printf '%s\n' "$here" | LC_ALL=C tr -c '\n -~' '?' >&2
    echo "Rename the folder and run add-to-menu.sh again." >&2
    exit 1
fi
case $here in
*%*)
    # GLib checks for the program before it reads %% as %, and so does not
    # find it: written as the standard says, the entry is still skipped there.
    echo "add-to-menu.sh: warning: menus built on GLib (GNOME, Xfce, Cinnamon) do not" >&2
    echo "show an entry whose program path holds a '%': rename the folder if it does not show." >&2
    ;;
esac
if [ ! -x "$program" ]; then
    echo "add-to-menu.sh: no kestrelmark program in $here" >&2
    exit 1
fi

mkdir -p "$(dirname "$entry")" "$(dirname "$icon64")" "$(dirname "$iconsvg")"
cp "$here/desktop/kestrelmark-64.png" "$icon64"
cp "$here/desktop/kestrelmark.svg" "$iconsvg"

EXEC=$(as_argument "$program") TRYEXEC=$(as_string "$program") \
    ICON=$(as_string "$here/desktop/kestrelmark.svg") \
    awk '/^Exec=/ { print "TryExec=" ENVIRON["TRYEXEC"]; print "Exec=" ENVIRON["EXEC"]; next }
         /^Icon=/ { print "Icon=" ENVIRON["ICON"]; next }
         { print }' "$here/desktop/$id.desktop" >"$entry.new"
mv "$entry.new" "$entry"

# Menus notice new icons by the theme folder's time stamp. The entry names no
# MIME type, so there is no MIME cache to bring up to date.
touch "$data/icons/hicolor"
echo "Kestrelmark added to the menu: $entry"
