#!/bin/bash
# Twenty trips from the garage to a drive and back grow memory by less than 5%.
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
  for _ in 1 2 3; do trip; done
  echo 'print stats'
  for _ in $(seq 20); do trip; done
  echo 'print stats'
} | play >"$work/stats"
grep -o '"rss_mib":[0-9.]*' "$work/stats" | cut -d: -f2 | paste -s |
  awk '{ print $1 " MiB, then " $2 " MiB"; exit !($2 < $1 * 1.05) }' || fail "memory grew"
