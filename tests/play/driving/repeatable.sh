# One seed and one script give one state, whether or not anybody looks.
source "$(dirname "$0")/../common.sh"

hash_of() {
  rm -rf "$work/profile"
  play --seed 7 <<SCRIPT | grep -o '"state_hash":"[0-9a-f]*"'
include ../parts/on_the_road.play
hold gas
wait 6
$1
hold left
wait 4
tap Minimap
$1
tap closeMinimap
wait 5
print stats
SCRIPT
}
[[ $(hash_of "") == "$(hash_of "shot $work/shot.png")" ]] || fail "the two runs ended differently"
