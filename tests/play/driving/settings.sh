# Every setting is changed in the pause menu; those that are stored are there again after a restart.
source "$(dirname "$0")/../common.sh"

play <<<"include ../parts/change_settings.play"
play <<'SCRIPT'
boot
until scene MainGarage
load Freeroam
wait 6
expect visible wheel
expect visible GearUp
expect label speedUnitLabel "MPH"
tap PauseGame
tap OpenPauseSettings
expect visible "Mile"
expect visible "MANUEL"
expect float ArrowSensitivity == 0.5
expect float SteeringWheelSensitivity == 0.5
expect float TiltSensitivity == -0.5
expect float GuiSizeMultiplier > 0.39
expect float CarViewDistanceMultiplier > 1.36
expect float AudioVolume == 0
SCRIPT
