# The calendar over a fortnight, by the server's clock: a missed day, a whole week, a spoilt save.
source "$(dirname "$0")/../common.sh"

play <<<'include ../settled.play
set int day0Reward 0'

# visit DAY HOUR CELL: on that day of January the calendar opens by itself and offers CELL.
visit() {
  play --now "$(printf '2030-01-%02dT%02d:00:00Z' "$1" "$2")" <<<"boot
until tappable $3
tap $3
until tappable DailyRewardsSuccessOkBtn
tap DailyRewardsSuccessOkBtn
until tappable HomeDriveBtn
expect not visible OpenDailyRewards"
}

visit 1 12 0
play --now 2030-01-02T11:00:00Z <<<'boot
wait 5
expect not visible dailyRewardsParent'
visit 2 12 1
for cell in 0 1 2 3 4 5 6; do visit $((cell + 4)) 12 $cell; done
visit 11 12 0
play <<<'expect int Cash == 63000
expect int Diamond == 40
expect int 100 == 1
set string lastDateTime "last week"'
visit 11 13 0
