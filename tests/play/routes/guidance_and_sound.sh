# Setting off on a route, the lines lead away from the bus; the engine is heard while it drives and
# falls silent with the game paused.
source "$(dirname "$0")/../common.sh"

play >"$work/seen" <<<'include ../parts/on_the_road.play
approach station 5
include ../parts/stop_for_tickets.play
include ../parts/board_quickly.play
print bus
print guidance
hold gas
wait 4
print audio
release gas
tap PauseGame
wait 1
print audio'
seen() { sed -n "$1p" "$work/seen"; }

jq -es '.[0] as $bus | .[1] | any(.kind == "road" and (.points | length) > 10)
        and all(.points[0] | (.[0] - $bus.x) * (.[0] - $bus.x) + (.[1] - $bus.z) * (.[1] - $bus.z)
                < 3600)' <(seen 1) <(seen 2) >/dev/null || fail "no line from the bus: $(seen 2)"
jq -e '.time_scale == 1 and any(.sources[]; .clip == "Audios/Vehicle/EngineRun" and .playing
       and .volume > 0.1)' <(seen 3) >/dev/null || fail "the engine is not heard: $(seen 3)"
jq -e '.time_scale == 0 and all(.sources[]; (.clip | startswith("Audios/Vehicle/") | not)
       or (.playing | not))' <(seen 4) >/dev/null || fail "paused, the bus is still heard: $(seen 4)"
