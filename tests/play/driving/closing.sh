# However the window goes mid-drive, the drive's distance is kept, as a pause would keep it: closed
# by the player, destroyed by another program, or with the display's connection cut.
source "$(dirname "$0")/../common.sh"

play <<<$'include ../settled.play\nboot\nuntil scene MainGarage'
cp -r "$work/profile" "$work/settled"
open_display wm
for ending in 'key alt+F4' 'windowclose $window' 'windowkill $window'; do
  rm -rf "$work/profile"
  cp -r "$work/settled" "$work/profile"
  open_window --size 960x540 --scene Freeroam
  until grep -qa gasolineTime "$work"/profile/save.db*; do sleep 0.2; done
  xdotool keydown w sleep 6 keyup w
  eval "xdotool $ending"
  wait "$game" || fail "the game ended with $? on $ending"
  km=$(driven_km)
  (($(bc <<<"$km > 0.05"))) || fail "after $ending the drive kept $km km"
done
