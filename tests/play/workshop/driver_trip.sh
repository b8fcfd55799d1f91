#!/bin/bash
# A hired driver's trip goes on while the game is closed, pays once, and survives a clock set back.
source "$(dirname "$0")/../common.sh"

play --now 2030-01-01T12:00:00Z <<'PLAY'
include ../settled.play
boot
until tappable ShowDriverPanel
tap ShowDriverPanel
tap HireDetails
tap Hire
expect int Cash == 27500
tap BackButton
tap HomeDriveBtn
until tappable ModeMissionsButton
tap ModeMissionsButton
until tappable SelectEvent
tap SelectEvent
until tappable ShowRoutePanel
tap ShowRoutePanel
tap SendToWork
tap CheckOnMap
until visible returningTimeLbl
until tappable BackButton
tap BackButton
until tappable HomeDriveBtn
tap HomeDriveBtn
until tappable ModeMissionsButton
tap ModeMissionsButton
until label SelectEvent "COMPLETED"
PLAY

play --now 2030-01-01T09:00:00Z <<'PLAY'
boot
wait 7
expect not visible routeRTParent
expect int WorkingDrivers0 == 1
expect int MyDrivers0 == 1
PLAY

play --now 2030-01-01T13:00:00Z <<'PLAY'
boot
until tappable HideReturnedDrivers
tap HideReturnedDrivers
until int WorkingDrivers0 == 0
expect int IncomingMoney > 2400
expect int IncomingMoney <= 2600
set int Cash 0
PLAY

play --now 2030-01-01T14:00:00Z <<'PLAY'
boot
wait 7
expect not visible routeRTParent
expect int Cash == 0
PLAY
