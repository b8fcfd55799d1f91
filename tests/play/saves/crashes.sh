#!/bin/bash
# The game killed at a write or a sync of its save, or with that call failing, while it buys a bus,
# upgrades it and earns a fare: the profile always opens, whole and sound, its money agrees with its
# items, and a failed call loses nothing. Every fourth call of each kind; CRASH_STEP=1 for all.
source "$(dirname "$0")/../common.sh"
step=${CRASH_STEP:-4}
base=$work/base
run=$work/run

(cd "$here" && "$bin/coachline-play" --profile "$base" -) <<'PLAY'
include ../settled.play
boot
until tappable HomeGarageBtn
set int Cash 500000
wait 1
PLAY

# The busy minute, with the save printed whenever money or items have just changed.
minute() {
  cat <<'PLAY'
boot
until tappable HomeGarageBtn
print saves
tap HomeGarageBtn
tap ShowGallery
until tappable BuyCar
tap BuyCar
tap ConfirmYes
tap ClosePurchased
until tappable DriveButton
print saves
tap OpenUpgrade
until tappable UpgradeEngine
tap UpgradeEngine
wait 1
print saves
load Freeroam
wait 6
approach station 1
include ../parts/stop_for_tickets.play
include ../parts/board_quickly.play
include ../parts/arrive.play
include ../parts/close_result.play
print saves
PLAY
}

# traced [STRACE OPTIONS]: the minute on a fresh copy of the profile, with the save's calls traced.
traced() {
  rm -rf "$run"
  cp -a "$base" "$run"
  minute | (cd "$here" && strace -f -qq -e trace=pwrite64,ftruncate,fdatasync,fsync \
    -P "$run/save.db" -P "$run/save.db-wal" -P "$run/save.db-shm" "$@" \
    "$bin/coachline-play" --profile "$run" -)
}

state='{Cash, Diamond, VehicleCount, bus: ."010x1", engine: ."010CurrentEngineLevel", fare: .CareerPoint}'
saved() { (cd "$here" && "$bin/coachline-play" --profile "$run" - <<<'print saves') | jq -c "$state"; }

traced -o "$work/calls" >"$work/clean" || fail "the minute did not play"
jq -c "$state" "$work/clean" >"$work/allowed"
final=$(tail -1 "$work/allowed")
[[ $(sort -u "$work/allowed" | wc -l) == 4 ]] || fail "the minute did not buy, upgrade and earn"

# sound: the profile opens as it was left, with money and items of one of the minute's moments.
sound() {
  local now
  now=$(saved) || return 1
  if compgen -G "$run/*.damaged-*" >/dev/null; then return 1; fi
  grep -qxF "$now" "$work/allowed" && [[ $1 != whole || $now == "$final" ]]
}

printf '%-34s %5s %9s %5s\n' "input tried" runs survived lost
for call in pwrite64 ftruncate fdatasync fsync; do
  count=$(grep -c " $call(" "$work/calls" || true)
  ((count > 0)) || continue
  for fault in signal=KILL error=EIO; do
    runs=0 survived=0
    for ((i = 1; i <= count; i += step)); do
      runs=$((runs + 1))
      if [[ $fault == signal=KILL ]]; then
        ! traced -e "inject=$call:$fault:when=$i" >/dev/null 2>&1 || fail "$call $i was not reached"
        sound some && survived=$((survived + 1))
      else
        traced -e "inject=$call:$fault:when=$i" >/dev/null 2>&1 && sound whole &&
          survived=$((survived + 1))
      fi
      ((runs == survived)) || echo "$call $i with $fault left $(saved), not $final" >>"$work/lost"
    done
    what=$([[ $fault == signal=KILL ]] && echo "killed at" || echo "failing")
    printf '%-34s %5d %9d %5d\n' "$what $call (of $count)" "$runs" "$survived" $((runs - survived))
  done
done
[[ ! -s $work/lost ]] || fail "$(cat "$work/lost")"
