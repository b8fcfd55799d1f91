# The real window: it needs a display, opens on one, and ends cleanly on a signal.
source "$(dirname "$0")/../common.sh"

refuses 1 'no display' env -u DISPLAY -u WAYLAND_DISPLAY "$bin/coachline" --profile "$work/profile"
refuses 1 'no scene "Nowhere"' "$bin/coachline" --profile "$work/profile" --scene Nowhere

open_window --size 800x450
xdotool getwindowgeometry "$window" | grep -q 800x450 || fail "the window has the wrong size"
close_window

play <<<"shot $work/shot.png"
[[ $(head -c4 "$work/shot.png" | tail -c3) == PNG ]] || fail "no picture without a display"
