# In the real window, W drives the bus; pausing stores how far it went.
source "$(dirname "$0")/../common.sh"

play <<<$'include ../settled.play\nboot\nuntil scene MainGarage'
open_window --size 640x360 --scene Freeroam
# The drive stores its fuel one second in, which tells that it has begun.
until grep -qa gasolineTime "$work"/profile/save.db*; do sleep 0.2; done
for _ in $(seq 12); do
  xdotool keydown w keydown d sleep 2 keyup d keyup w key Escape sleep 0.5 key Escape
  cp -r "$work/profile" "$work/copy"
  "$bin/coachline-play" --profile "$work/copy" - <<<'expect float DriveKM > 0.05' 2>/dev/null && break
  rm -rf "$work/copy"
done
close_window
play <<<'expect float DriveKM > 0.05'
