# The garage's prompts and the testers' tools are within a player's reach, and do their work.
# Beside it: first_menu.sh (the first menu and the look round a bus), curtain.play, buying.play,
# ../driving/views_and_handling.play (cinematic view, handling panel, the aids' explanation),
# ../challenges/next_event*.play (the next challenge's offer), ../routes/toll_advert.play and
# ../services/invitation.sh (sharing and the invited player's welcome).
source "$(dirname "$0")/../common.sh"
mkdir -p "$work/profile"
cat >"$work/profile/settings.json" <<'JSON'
{"facebookUrl": "https://example.org/facebook",
 "twitterUrl": "https://example.org/twitter", "instagramUrl": "https://example.org/instagram"}
JSON

# The settings' prompts: what the player thinks of the game, and the maker's pages.
play >"$work/prompts" <<'PLAY'
include ../settled.play
boot
until tappable HomeGarageBtn
tap OpenSettings
until tappable AskForEnjoying
tap AskForEnjoying
tap NotEnyingButton
until tappable DisableEnyingAsk
tap DisableEnyingAsk
until not visible askForEnyingParent within 1
tap AskForEnjoying
tap EnyingButton
until not visible askForEnyingParent within 1
print opened
tap AskForFollowing
tap OpenFacebookFromWindowAsk
until visible thanksForFollowingPivot within 1
tap DisableFollowAsk
until not visible askForFollowingParent within 1
tap AskForFollowing
tap OpenTwitterFromWindowAsk
tap DisableFollowAsk
print opened
PLAY
# The store's own review flow is not the garage's to open: YES only closes the prompt.
[[ $(sed -n 1p "$work/prompts") == '[]' ]] || fail "YES opened a page: $(sed -n 1p "$work/prompts")"
[[ $(sed -n 2p "$work/prompts") == \
  '["https://example.org/facebook","https://example.org/twitter"]' ]] ||
  fail "the follow prompt did not open the pages: $(sed -n 2p "$work/prompts")"

# Its review branch: a review or not, then the pages to follow, then thanks.
play --seed 3 >"$work/review" <<'PLAY'
include ../settled.play
boot
until tappable HomeGarageBtn
tap OpenSettings
until tappable AskForReview
tap AskForReview
tap ReviewButton
until tappable OpenFacebookFromWindow
tap OpenFacebookFromWindow
until visible thanksForEnyingPivot within 1
tap DisableEnyingAsk
until not visible askForEnyingParent within 1
tap AskForReview
tap NoReviewButton
tap OpenInstagramFromWindow
tap DisableEnyingAsk
tap AskForReview
tap NoReviewButton
tap OpenTwitterFromWindow
tap DisableEnyingAsk
tap AskForReview
tap NoReviewButton
tap DisableEnyingAsk
until not visible askForEnyingParent within 1
print opened
PLAY
[[ $(<"$work/review") == \
  '["https://example.org/facebook","https://example.org/instagram","https://example.org/twitter"]' ]] ||
  fail "the review prompt did not open the pages: $(<"$work/review")"

# The testers' tools, offered with the launch option alone.
play <<'PLAY'
include ../settled.play
boot
until tappable HomeGarageBtn
tap OpenSettings
until tappable DrivingTab
tap DrivingTab
until visible drivingSettings
expect not visible testerTools
PLAY
play --tester <<'PLAY'
include ../settled.play
set int CareerPoint 17
boot
until tappable HomeGarageBtn
tap OpenSettings
until tappable DrivingTab
tap DrivingTab
until tappable LevelUp
tap LevelUp
expect int CareerPoint == 18
expect int CareerLevel == 2
tap MoneyUp
expect int Cash == 60000
expect label cashLabel "60,000"
tap OpenTester
until tappable RaceContLeft
expect not tappable MoneyUp
tap RaceContLeft
tap RaceContRight
tap RaceContRight
expect label Race "Race : -1 - 3"
tap DragContLeft
expect int DragLevelInherit == 1
tap DragContRight
tap DriftContLeft
tap DriftContRight
expect int DriftLevelInherit == 0
tap CloseTester
until not visible testerPanel within 1
tap OpenTester
until tappable CloseTester
PLAY
