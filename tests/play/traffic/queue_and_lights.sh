# A bus parked across a street holds up a queue in each lane that it blocks, and the lights go
# round their phases with the walk signal only at red.
source "$(dirname "$0")/../common.sh"

play >"$work/seen" <<<'include ../parts/on_the_road.play
print lights
wait 7
print lights
place 100 -101.9 0
wait 90
print traffic'

# Eastbound, behind the bus: every vehicle in the 45 m before it on that lane stands waiting.
jq -e '[.[] | select(.state != "pooled" and (.z + 103.7 | fabs) < 1.5 and .x < 100 and .x > 55)]
       | length >= 2 and all(.state == "waiting" and (.kmh | fabs) < 1)' \
  <(sed -n 3p "$work/seen") >/dev/null || fail "no queue behind the bus: $(sed -n 3p "$work/seen")"

for line in 1 2; do
  jq -e 'length > 10 and all(.walk == (.phase == "red"))' <(sed -n ${line}p "$work/seen") \
    >/dev/null || fail "a light shows walk out of its red phase"
done
jq -es '[.[0], .[1]] | transpose | map(select(.[0].phase != .[1].phase)) | length > 0' \
  <(sed -n 1p "$work/seen") <(sed -n 2p "$work/seen") >/dev/null || fail "no light changed"
