# The real window: it needs a display, opens on one, and ends cleanly on a signal. A start that
# fails says why in a message box, since a player who started from a menu sees no terminal.
source "$(dirname "$0")/../common.sh"

refuses 1 'no display' env -u DISPLAY -u WAYLAND_DISPLAY "$bin/coachline" --profile "$work/profile"

open_display wm
answer_box 'no scene "Nowhere"' "$bin/coachline" --profile "$work/profile" --scene Nowhere
answer_box 'no home folder' env -u HOME -u XDG_DATA_HOME "$bin/coachline"
# The first failure is the one reported: here the folder can't be made (how the system says so
# depends on who asks), and so there is no lock file in it either.
answer_box "can't use the profile folder /sys/coachline: " "$bin/coachline" --profile /sys/coachline
! grep -q 'No such file' "$work/said" || fail "a later failure was reported: $(cat "$work/said")"

open_window --size 800x450
xdotool getwindowgeometry "$window" | grep -q 800x450 || fail "the window has the wrong size"
# A second copy on the same profile brings the first forward, and says so only where it can't.
xmessage -geometry 300x100+0+0 elsewhere &
until [[ $(xdotool getactivewindow) != "$window" ]]; do sleep 0.1; done
refuses 1 'already using the profile' "$bin/coachline" --profile "$work/profile"
for _ in $(seq 50); do [[ $(xdotool getactivewindow) == "$window" ]] && break; sleep 0.1; done
[[ $(xdotool getactivewindow) == "$window" ]] || fail "the running game was not brought forward"
xprop -id "$window" -remove _COACHLINE_PROFILE
answer_box 'already using the profile' "$bin/coachline" --profile "$work/profile"
close_window

play <<<"shot $work/shot.png"
[[ $(head -c4 "$work/shot.png" | tail -c3) == PNG ]] || fail "no picture without a display"
