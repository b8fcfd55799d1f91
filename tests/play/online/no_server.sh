# With nobody at the server's address, the wait can still be cancelled and the game goes on.
source "$(dirname "$0")/../common.sh"

play --server 127.0.0.1:9 <<'SCRIPT'
include ../settled.play
ads unloadable
boot
include ../parts/online_modes.play
tap OnlineRaceButton
wait 1
tap CancelOnline
expect scene MainGarage
load Freeroam
wait 1
expect buses == 0
expect not visible OnlineLoadingPanel
SCRIPT
