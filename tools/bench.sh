#!/usr/bin/env bash
# Prints what a drive through the city costs at each graphics level, then how fast the same drive runs without
# drawing. Run it on an idle machine.
# Usage: tools/bench.sh [SECONDS [LEVEL...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
levels=("${@:2}")
((${#levels[@]})) || levels=(0 1 2)

echo "| Graphics level | Frames/s | 99th-percentile frame | Memory | Triangles | Draw calls | Tick |"
echo "|---|---|---|---|---|---|---|"
for level in "${levels[@]}"; do
  stats=$(build/bin/coachline-play - <<SCRIPT
include tests/play/settled.play
boot
until scene MainGarage
set int CurrentGraphicsLevel $level
set int startPoint 0
# The garage applies the level as it opens.
load MainGarage
load Freeroam
wait 8
bench $seconds
SCRIPT
  )
  figure() { grep -o "\"$1\":[0-9.]*" <<<"$stats" | cut -d: -f2; }
  LC_ALL=C printf '| %s | %.0f | %.0f ms | %.0f MiB | %.0f | %.0f | %.2f ms |\n' "$level" "$(figure fps)" \
    "$(figure frame_ms_p99)" "$(figure rss_mib)" "$(figure triangles)" "$(figure draw_calls)" "$(figure tick_ms_mean)"
done
echo
build/bin/bench-traffic "$((seconds * 2))"
