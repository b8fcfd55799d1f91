# Switching to another window with the button held, and letting go over there: back in the game,
# the first press counts, a tap on a garage button and a hold on the gas pedal alike.
source "$(dirname "$0")/../common.sh"

# where SCRIPT NAME: the middle of a widget in a 960x540 window, once the script has run.
where() {
  "$bin/coachline-play" --size 960x540 - <<<$"include $here/../settled.play"$'\n'"$1"$'\nprint ui' |
    jq -r --arg name "$2" \
      'first(.[] | select(.name == $name)) | "\(480 + .x * 0.75 | floor) \(270 - .y * 0.75 | floor)"'
}
garage=$(where $'boot\nuntil scene MainGarage\nwait 3' HomeGarageBtn)
gas=$(where $'boot\nuntil scene MainGarage\nload Freeroam\nwait 3' gas)

# press_elsewhere: down in the game, up over another window, and back.
open_display wm
xmessage -geometry 300x100+1250+750 elsewhere &
until [[ $(client_windows | wc -l) == 1 ]]; do sleep 0.1; done
other=$(client_windows)
press_elsewhere() {
  xdotool mousemove --window "$window" 300 200 mousedown 1 sleep 0.3
  xdotool windowactivate --sync "$other" mousemove --window "$other" 50 50 mouseup 1 sleep 0.3
  xdotool windowactivate --sync "$window" sleep 0.3
}

# reach X Y: a mouse comes into the window along a path, and SDL takes the first step in for the
# crossing alone.
reach() { xdotool mousemove --window "$window" $(($1 - 2)) "$2" mousemove --window "$window" "$1" "$2"; }

play <<<'include ../settled.play'
open_window --size 960x540
sleep 5
press_elsewhere
reach $garage
xdotool click 1 sleep 1
grep -qs '"HomeGarage"' "$work/profile/analytics.jsonl" || fail "the garage button needed a second press"
close_window

open_window --size 960x540 --scene Freeroam
until grep -qa gasolineTime "$work"/profile/save.db*; do sleep 0.2; done
press_elsewhere
reach $gas
xdotool mousedown 1 sleep 6 mouseup 1 key Escape sleep 0.5
km=$(driven_km)
(($(bc <<<"$km > 0.05"))) || fail "holding the gas pedal after the switch drove $km km"
close_window
