# In the real window, W drives the bus and D steers it. Both show in the save: the distance is stored
# on pausing, and a drift, which takes steering as well as the handbrake, when it ends.
source "$(dirname "$0")/../common.sh"

driven=$'expect float DriveKM > 0.05\nexpect float 010BestDrift > 3'
play <<<$'include ../settled.play\nboot\nuntil scene MainGarage'
open_window --size 640x360 --scene Freeroam
# The drive stores its fuel one second in, which tells that it has begun.
until grep -qa gasolineTime "$work"/profile/save.db*; do sleep 0.2; done
# A busy machine slows the game down, so each try starts from the road again and takes longer.
for run_up in 5 6 8 10 14 20; do
  xdotool keydown w sleep "$run_up" keydown space keydown d sleep $((run_up / 3)) keyup d keyup space \
    keyup w sleep $((run_up / 2)) key Escape sleep 0.5 key Escape sleep 0.5 key BackSpace sleep 1
  cp -r "$work/profile" "$work/copy"
  "$bin/coachline-play" --profile "$work/copy" - <<<"$driven" 2>/dev/null && break
  rm -rf "$work/copy"
done
close_window
play <<<"$driven"
