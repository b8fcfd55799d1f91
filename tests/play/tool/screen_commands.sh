# A finger anywhere on the screen, the addresses handed to the browser, and tagged objects.
source "$(dirname "$0")/../common.sh"
mkdir -p "$work/profile"
echo '{"websiteUrl": "https://example.org/coast", "privacyUrl": "http://example.org/p"}' \
  >"$work/profile/settings.json"

# Where the controls are, as a player's eye finds them.
play >"$work/ui" <<'PLAY'
include ../settled.play
boot
until tappable HomeGarageBtn
print ui
tap ExitGameButton
wait 1
print ui
PLAY
at() { jq -sr --arg name "$2" ".[$1] | map(select(.name == \$name))[0] | \"\(.x) \(.y)\"" "$work/ui"; }

play >"$work/out" <<PLAY
include ../settled.play
boot
until tappable HomeGarageBtn
touch $(at 0 HomeGarageBtn)
until label mainTitleLabel "GARAGE"
include ../garage/parts/back.play
until tappable OpenSettings
tap OpenSettings
until tappable OpenWebsite
tap OpenWebsite
tap OpenPrivacyPolicy
print opened
print objects MainCamera
print objects no-such-tag
include ../garage/parts/back.play

# A touch lands only on what can be seen: not on a dialog that has only begun to fade in.
tap ExitGameButton
touch $(at 1 CancelExit)
wait 1
expect visible exitGameConfirmation
touch $(at 1 CancelExit)
until not visible exitGameConfirmation within 2
PLAY

[[ $(sed -n 1p "$work/out") == '["https://example.org/coast","http://example.org/p"]' ]] ||
  fail "not the addresses opened: $(sed -n 1p "$work/out")"
jq -se '.[1] | length == 1 and .[0].name == "myCamera" and .[0].shown' "$work/out" >/dev/null ||
  fail "not the garage camera: $(sed -n 2p "$work/out")"
[[ $(sed -n 3p "$work/out") == '[]' ]] || fail "objects of no tag: $(sed -n 3p "$work/out")"

refuses 2 'a swipe cannot take less than no time' play <<<'swipe 0 0 10 10 -1'
refuses 2 'expected y in interface units' play <<<'touch 0'
