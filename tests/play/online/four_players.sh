# Four games on one server meet in a room and race. Two are killed on the way: the master, then
# another. The rest finish.
source "$(dirname "$0")/../common.sh"
start_server 127.0.0.1:0

# Red, green, blue and yellow, as the save stores them.
paints=(AAAAgD8AAAAAAAAAAAAAgD8= AAAAAAAAAIA/AAAAAAAAgD8= AAAAAAAAAAAAAACAPwAAgD8= AAAAgD8AAIA/AAAAAAAAgD8=)
players=()
for i in 0 1 2 3; do
  cat >"$work/$i.play" <<SCRIPT
include $here/../settled.play
set int RaceLevel 1
set int RaceLevelInherit 1
ads unloadable
boot
include $here/../parts/online_modes.play
set string 010CurrentBodyColor "${paints[i]}"
tap OnlineRaceButton
until scene Freeroam within 60
print saves
until label starterWaitLabel "GO!" within 90
expect buses == 4
wait 1
hold gas
until speed > 50
release gas
$(for _ in {1..40}; do printf 'print online\nwait 0.05\n'; done)
autodrive 90 within 200
until visible FinalPanelOnline
expect int IncomingMoney > 0
SCRIPT
  # The first to join is the master.
  "$bin/coachline-play" --seed "$i" --server "$address" --four-seat-rooms "$work/$i.play" >"$work/$i.out" &
  players+=($!)
  while ((i == 0)) && [[ ! -s $work/0.out ]] && kill -0 "${players[0]}"; do sleep 0.05; done
done

for i in 0 1 2 3; do
  until (($(grep -c '"master"' "$work/$i.out") == 40)); do
    kill -0 "${players[i]}" || fail "player $i ended early"
    sleep 0.1
  done
done
kill -KILL "${players[0]}"
sleep 2
kill -KILL "${players[2]}"
wait "${players[1]}" || fail "player 1 did not finish"
wait "${players[3]}" || fail "player 3 did not finish"

cat "$work"/?.out | jq -s 'map(select(.buses))' >"$work/seen"
jq -e '.[0].master and all(.buses | map(.paint) | sort == ["0000FFFF", "00FF00FF", "FF0000FF", "FFFF00FF"])' \
  "$work/seen" >/dev/null || fail "the players did not see each other's paint"

# Each sighting of another's bus, against where its owner had it at that moment.
gap=$(jq '[.[] | .time as $time | .buses[] | . + {time: $time}] as $all
  | [$all[] | select(.mine | not) | . as $seen
     | [$all[] | select(.mine and .name == $seen.name)] as $own
     | ($own | map(select(.time <= $seen.time)) | last) as $a
     | ($own | map(select(.time > $seen.time)) | first) as $b
     | select($a and $b) | (($seen.time - $a.time) / ($b.time - $a.time)) as $t
     | hypot($a.x + ($b.x - $a.x) * $t - $seen.x; $a.z + ($b.z - $a.z) * $t - $seen.z)]
  | sort | {sightings: length, median: .[length / 2 | floor], worst: last}' -c "$work/seen")
echo "metres between a bus and its copies: $gap"
jq -e '.sightings > 0 and .median < 3' <<<"$gap" >/dev/null || fail "the copies are too far off"
