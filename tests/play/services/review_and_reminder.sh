# The review question comes at the second visit and never after a yes; the reminder comes once.
source "$(dirname "$0")/../common.sh"

play <<<'include ../settled.play
set int firstopened 0
boot
wait 8
expect not visible _enjoyingAskParent
load MainGarage
until tappable YesEnjoying
tap YesEnjoying
load MainGarage
wait 3
load MainGarage
wait 3
expect not visible _enjoyingAskParent'
[[ $(jq '.[0] | .title == "Come Back" and has("small_icon") and has("large_icon")' \
  "$work/profile/notifications.json") == true ]] || fail "the reminder was not kept with its icons"

play --now 2030-01-01T19:00:00Z <<<'boot
until visible noticeLabel within 5
wait 8'
[[ $(jq length "$work/profile/notifications.json") == 0 ]] || fail "a second reminder was scheduled"
