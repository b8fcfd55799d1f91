# Two profiles and one separate server: a link is shared, opened, recorded and paid.
source "$(dirname "$0")/../common.sh"

stop_server() {
  kill -TERM "$server"
  wait "$server" || fail "the server did not stop cleanly"
  rm "$work/listening"
}
as() { (cd "$here" && "$bin/coachline-play" --profile "$work/$1" --server "$address" "${@:2}" -); }
open_panel='include ../parts/at_home.play
tap OpenMarket
until tappable InviteFriend
tap InviteFriend'

start_server 127.0.0.1:0
link=$(as inviter <<<"$open_panel
until tappable ShowInvitePanel
tap ShowInvitePanel
until tappable ShareInvite
tap ShareSocial
until visible \"The link has been copied.\"
tap CloseWarning
tap ShareInvite
until visible \"The link has been copied.\"
print clipboard" | jq -r . | tail -1)

as friend --link "$link" <<<'include ../settled.play
boot
until visible inviteRefPanel
expect visible invitePanel
expect int Cash == 50000
wait 1
tap HideInvitedBy
until not visible invitePanel within 1
expect not visible inviteRefPanel'

stop_server
start_server "$address"
as inviter <<<"$open_panel
until visible inviteSuccesfulPanel
expect int Cash == 40000"

# With the server gone the game carries on, and the count that it can't read pays nothing again.
stop_server
as inviter <<<"$open_panel
until visible invitePanel
expect int InviteCount == 1
expect int Cash == 40000"
