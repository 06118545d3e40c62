#!/bin/sh
# Adds Kestrelmark to the application menu of the current user, pointing at
# the folder this script lies in. Run it again after moving the folder.
#   ./add-to-menu.sh           add (or update) the menu entry
#   ./add-to-menu.sh --remove  take the menu entry away again
set -eu

id=org.kestrelmark.Kestrelmark
here=$(cd "$(dirname "$0")" && pwd -P)
data=${XDG_DATA_HOME:-$HOME/.local/share}
entry=$data/applications/$id.desktop
icon64=$data/icons/hicolor/64x64/apps/$id.png
iconsvg=$data/icons/hicolor/scalable/apps/$id.svg

if [ "${1:-}" = "--remove" ]; then
    rm -f "$entry" "$icon64" "$iconsvg"
    echo "Kestrelmark removed from the menu."
    exit 0
elif [ $# -gt 0 ]; then
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi

# A menu entry cannot carry a line break in a path, and a tab or other control
# character there is almost surely a mistake.
case $here in
*[[:cntrl:]]*)
    echo "add-to-menu.sh: the folder's path holds a control character: $here" >&2
    exit 1
    ;;
esac
case $here in
*%*)
    # GLib checks for the program before it reads %% as %, and so does not
    # find it: written as the standard says, the entry is still skipped there.
    echo "add-to-menu.sh: warning: menus built on GLib (GNOME, Xfce, Cinnamon) do not" >&2
    echo "show an entry whose program path holds a '%': rename the folder if it does not show." >&2
    ;;
esac
if [ ! -x "$here/kestrelmark" ]; then
    echo "add-to-menu.sh: no kestrelmark program in $here" >&2
    exit 1
fi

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

mkdir -p "$(dirname "$entry")" "$(dirname "$icon64")" "$(dirname "$iconsvg")"
cp "$here/desktop/kestrelmark-64.png" "$icon64"
cp "$here/desktop/kestrelmark.svg" "$iconsvg"

program=$here/kestrelmark
EXEC=$(as_argument "$program") TRYEXEC=$(as_string "$program") \
    ICON=$(as_string "$here/desktop/kestrelmark.svg") \
    awk '/^Exec=/ { print "TryExec=" ENVIRON["TRYEXEC"]; print "Exec=" ENVIRON["EXEC"]; next }
         /^Icon=/ { print "Icon=" ENVIRON["ICON"]; next }
         { print }' "$here/desktop/$id.desktop" >"$entry.new"
mv "$entry.new" "$entry"

# Menus notice new icons by the theme folder's time stamp.
touch "$data/icons/hicolor"
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database "$data/applications" 2>/dev/null || true
fi
echo "Kestrelmark added to the menu: $entry"
