#!/bin/bash
# A read-only or full disk at launch: the game opens, says on screen that it can't save, plays from
# memory with its calendar and server, and saves once the disk takes writes again. A game closed
# before that says that its latest progress is lost, and the scripted player fails.
[[ -n ${COACHLINE_OWN_MOUNTS:-} ]] || COACHLINE_OWN_MOUNTS=1 exec unshare -m bash "$0" "$@"
source "$(dirname "$0")/../common.sh"

cant_save="The game can't be saved just now. It will keep trying."
disk=$work/disk
mkdir "$disk"
mount -t tmpfs -o size=4m tmpfs "$disk"
trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; umount "$disk"; rm -rf "$work"' EXIT
play_on_disk() { (cd "$here" && "$bin/coachline-play" --profile "$disk/profile" "$@" -); }

# Read-only, with a player's save on it.
play_on_disk <<<'include ../settled.play
set int GameStatus 1
set string CurrentCarID "010"
set int 010 1
set int day0Reward 0
set int Cash 475000'
mount -o remount,ro "$disk"
refuses 1 "on closing: the game logged an error: the game was closed without saving" \
  play_on_disk <<PLAY
boot
until label noticeLabel "$cant_save" within 5
until tappable 0 within 20
tap 0
until tappable DailyRewardsSuccessOkBtn
tap DailyRewardsSuccessOkBtn
expect int Cash == 476000
PLAY
mount -o remount,rw "$disk"
play_on_disk <<<'expect int Cash == 475000
expect int day0Reward == 0' || fail "the read-only disk changed the save"

# Full, with a new player, until space comes back in the middle of play.
rm -rf "$disk/profile"
head -c 8M /dev/zero >"$disk/filler" 2>/dev/null || true
: >"$work/printed"
play_on_disk --real-time >"$work/printed" <<PLAY &
include ../settled.play
boot
until label noticeLabel "$cant_save" within 10
until scene MainGarage within 20
print saves
wait 6
PLAY
game=$!
until [[ -s $work/printed ]]; do
  kill -0 "$game" 2>/dev/null || fail "the game ended on a full disk"
  sleep 0.1
done
rm "$disk/filler"
wait "$game" || fail "the game did not save once the disk had room"
play_on_disk <<<'expect int GameStatus == 1
expect int Cash == 30000
expect string CorpName == "Coast Express"' || fail "what was played on a full disk was lost"
if compgen -G "$disk/profile/*.damaged-*" >/dev/null; then fail "a refusing disk was taken for damage"; fi
