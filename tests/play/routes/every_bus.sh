# Each of the eight buses fits the stop zone, boards its passengers and parks.
source "$(dirname "$0")/../common.sh"

for bus in 010 020 030 040 050 060 100 230; do
  rm -rf "$work/profile"
  play <<SCRIPT || fail "bus $bus"
include ../settled.play
boot
until scene MainGarage
set string CurrentCarID $bus
load Freeroam
wait 6
approach station 5
include ../parts/stop_for_tickets.play
include ../parts/board_quickly.play
include ../parts/arrive.play
expect int CareerPoint == 1
SCRIPT
done
