# Sourced by the end-to-end scripts: an X server of their own, and the xdotool
# steps that find the program's windows and use its controls. Every wait polls
# for the state it needs and gives up only after a minute, for a busy machine.
# The sourcing script sets `work` (a scratch folder) and defines fail().

# Starts Xvfb and points DISPLAY at it; its pid goes to xvfb_pid for cleanup.
# -noreset: without it the server resets whenever its last client leaves, and
# a short xdotool call can be that client while the program connects.
start_xserver() {
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

# Reads where each control sits from the skin table tool ("name x y w h" a
# line) and sets main_size to the main window's size, "WxH".
load_skin() { # skintable
    "$1" >"$work/skin" || fail "the skin table could not be read"
    main_size=$(place_of Form1 | awk '{ print $3 "x" $4 }')
}

place_of() { awk -v n="$1" '$1 == n { print $2, $3, $4, $5 }' "$work/skin"; }

# The visible windows of one process.
windows_of() { # pid
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$1" ] && echo "$w"
    done
    return 0
}

size_of() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: //p'; }

# A visible window of the process with the given size ("any" for any size
# but the main window's).
wait_for_window() { # pid size
    local w s
    for _ in $(seq 600); do
        for w in $(windows_of "$1"); do
            s=$(size_of "$w")
            if [ "$s" = "$2" ] || { [ "$2" = any ] && [ -n "$s" ] && [ "$s" != "$main_size" ]; }; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Moves onto the middle of a control and clicks there. The pointer steps off
# first, since a move onto where it already stands waits for nothing.
click_on() { # window control
    local x y w h X Y WIDTH HEIGHT SCREEN WINDOW
    read -r x y w h < <(place_of "$2")
    [ -n "$h" ] || fail "the skin table has no control $2"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    x=$((X + x + w / 2)); y=$((Y + y + h / 2))
    xdotool mousemove $((x + 1)) $((y + 1))
    xdotool mousemove --sync "$x" "$y" click 1
}
