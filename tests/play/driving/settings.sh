# Every setting is changed in the pause menu; those that are stored are there again after a restart.
source "$(dirname "$0")/../common.sh"

# The part shows half of a career of 54 routes; the career is as long as routes.json makes it.
routes=$(jq '[.levels[][]] | length' "$here/../../../assets/routes.json")
half=$((routes / 2))
play <<<"$(sed -e "s/^set int CareerPoint 27$/set int CareerPoint $half/" \
  -e "s/careerProgressTxt \" %50\"/careerProgressTxt \" %$((half * 100 / routes))\"/" \
  "$here/../parts/change_settings.play")"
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
