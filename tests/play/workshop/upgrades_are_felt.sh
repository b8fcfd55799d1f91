#!/bin/bash
# A fully upgraded bus pulls away faster than a stock one, and can still follow the road.
source "$(dirname "$0")/../common.sh"

speed_with_level() {
  {
    for part in Engine Turbo Tire Transmission Suspension Nitro; do echo "set int 010Current${part}Level $1"; done
    printf '%s\n' 'include ../parts/on_the_road.play' 'hold gas' 'wait 5' 'print bus' 'release gas' 'autodrive within 40' 'print bus'
  } | play >"$work/bus"
  tail -1 "$work/bus" | grep -q '"upright":true' || fail "it fell over at level $1"
  head -1 "$work/bus" | grep -o '"kmh":[0-9]*' | cut -d: -f2
}

stock=$(speed_with_level 0)
tuned=$(speed_with_level 20)
echo "$stock km/h stock, $tuned km/h upgraded"
((tuned * 10 > stock * 12)) || fail "the upgrades are not felt"
