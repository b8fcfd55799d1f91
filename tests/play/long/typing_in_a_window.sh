#!/bin/bash
# In the real window, a real mouse and keyboard name the company.
source "$(dirname "$0")/../common.sh"

play <<<'set int PrivacyPolicyAccept 1'
open_window --size 960x540
# Each round goes one page further at most, so a slow machine only needs more rounds.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
for _ in $(seq 40); do
  click 480 374
  sleep 0.3
  click 400 207
  sleep 0.3
  xdotool type --delay 30 'Gull Line'
  xdotool key Return
  click 480 411
  sleep 0.5
  grep -qs LetsStart "$work/profile/analytics.jsonl" && sleep 3
  grep -qs '"Create"' "$work/profile/analytics.jsonl" && break
done
close_window
play <<<'expect string CorpName == "Gull Line"'
