# On each of the 27 online courses all three bots finish, while the player stands at the start.
source "$(dirname "$0")/../common.sh"

stuck=
for kind in ${KINDS:-Race Drift DragRace}; do
  for level in ${LEVELS:-0 1 2}; do
    for course in ${COURSES:-0 1 2}; do
      rm -rf "$work/profile"
      play <<SCRIPT || stuck+=" $kind/$level/$course"
include ../settled.play
set int ${kind}Level $level
set int ${kind}LevelInherit $course
boot
include ../parts/online_modes.play
tap Online${kind}Button
include ../parts/online_start.play
until finishers == 3 within 240
SCRIPT
    done
  done
done
[[ -z $stuck ]] || fail "bots did not finish:$stuck"
