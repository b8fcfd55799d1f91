#!/bin/bash
# Twenty trips from the garage to a drive and back leave the garage with the objects that it had
# after the first, and grow memory by less than 2%.
source "$(dirname "$0")/../common.sh"

trip() {
  cat <<PLAY
until tappable HomeDriveBtn
tap HomeDriveBtn
until tappable FreeModeButton
tap FreeModeButton
until tappable gas within 60
hold gas
wait 3
release gas
shot $work/drive.png
load MainGarage
wait 3
shot $work/garage.png
PLAY
}

# The first trips fill the caches of meshes, textures and glyphs.
{
  printf '%s\n' 'include ../settled.play' 'ads unloadable' boot
  trip
  echo 'print stats'
  for _ in 2 3; do trip; done
  echo 'print stats'
  for _ in $(seq 20); do trip; done
  echo 'print stats'
} | play >"$work/stats"
objects=$(grep -o '"objects":[0-9]*' "$work/stats" | cut -d: -f2 | paste -s)
awk '{ print "objects after trip 1, 3 and 23: " $0; exit !($1 == $2 && $2 == $3) }' <<<"$objects" ||
  fail "the garage kept objects from the drives"
grep -o '"rss_mib":[0-9.]*' "$work/stats" | cut -d: -f2 | tail -2 | paste -s |
  awk '{ print $1 " MiB, then " $2 " MiB"; exit !($2 < $1 * 1.02) }' || fail "memory grew"
