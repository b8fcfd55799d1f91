# Minimised, the drive stands still as a phone game does in the background: the rolling bus, the
# clock and the sound wait, and all go on from where they were once the window is back.
source "$(dirname "$0")/../common.sh"

# The sound goes to a file, written as the sound plays: when, tells whether it plays.
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$work/sound.wav" >"$work/sound.conf"
export ALSOFT_CONF=$work/sound.conf
sound_written() { date -r "$work/sound.wav" +%s.%N; }

play <<<$'include ../settled.play\nboot\nuntil scene MainGarage'
open_display wm
open_window --size 960x540 --scene Freeroam
until grep -qa gasolineTime "$work"/profile/save.db*; do sleep 0.2; done
# The bus gets going and is let roll; each Escape pauses, and so stores the distance, or resumes.
xdotool keydown w sleep 8 keyup w key Escape sleep 0.5
before=$(driven_km)
xdotool key Escape windowminimize --sync "$window"
sleep 1
sound_at_rest=$(sound_written)
sleep 9
sound_while_away=$(sound_written)
xdotool windowactivate --sync "$window" sleep 0.5 key Escape sleep 0.5
after=$(driven_km)
xdotool key Escape sleep 10 key Escape sleep 0.5
rolled_on=$(driven_km)
sound_in_view=$(sound_written)
close_window

echo "minimised: $before -> $after km; then in view: -> $rolled_on km"
# A second or so of the drive passes in the pauses and the switches; the ten seconds must not.
(($(bc <<<"$rolled_on - $after > 0.05"))) || fail "the bus did not roll on once the window was back"
(($(bc <<<"($after - $before) * 4 < $rolled_on - $after"))) || fail "the bus rolled on while minimised"
[[ $sound_while_away == "$sound_at_rest" ]] || fail "the sound played on while minimised"
(($(bc <<<"$sound_in_view > $sound_while_away + 5"))) || fail "the sound did not come back"
