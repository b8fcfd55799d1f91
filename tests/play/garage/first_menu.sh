# A bus chosen in MY BUSES opens the first menu: back to the lists, a look round it, or a drive.
source "$(dirname "$0")/../common.sh"

play >"$work/camera" <<'PLAY'
include parts/rich.play
tap "Hopper"
until label fakeNameLbl "Hopper"
tap SelectCarButton
until tappable OpenCars
expect string CurrentCarID == "100"
expect not visible carsMenuParent
tap OpenCars
until tappable SelectCarButton
expect visible carsMenuParent
tap SelectCarButton
until tappable LookButton

# The look-around view turns the camera with a finger anywhere, and Back leads to the first menu.
tap LookButton
until visible lookHint
wait 1.5
expect not tappable OpenCars
print objects MainCamera
swipe -300 0 500 0 0.5
wait 0.5
print objects MainCamera
include parts/back.play
until tappable LookButton
expect visible firstMenuParent
expect not visible lookMenuParent

# Back from the first menu leaves it for the bus-choice screen.
include parts/back.play
until tappable ShowMyCars
expect not visible firstMenuParent
tap ShowMyCars
until tappable SelectCarButton
tap SelectCarButton
until tappable OpenMapsButton
tap OpenMapsButton
until scene Freeroam within 20
PLAY

# The swipe swung the camera round the bus, at about the same height.
jq -se '(.[0][0] as $a | .[1][0] as $b
         | (($a.x - $b.x) | fabs) + (($a.z - $b.z) | fabs) > 2 and (($a.y - $b.y) | fabs) < 1)' \
  "$work/camera" >/dev/null || fail "the camera did not turn round the bus: $(cat "$work/camera")"
