#!/bin/bash
# What was bought and named is there at the next launch.
source "$(dirname "$0")/../common.sh"

play <<<'include parts/rich.play'
play <<'PLAY'
boot
until tappable HomeGarageBtn
expect label cashLabel "475,000"
expect label companyNameMain "Coast Express"
tap HomeGarageBtn
tap ShowMyCars
until tappable DriveButton
expect label fakeNameLbl "Metro 10"
PLAY
