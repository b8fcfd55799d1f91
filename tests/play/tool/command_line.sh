# Exit codes and messages of the two programs, and the save across runs.
source "$(dirname "$0")/../common.sh"

play <<<'set string Name "a # b"  # a comment
set float Volume 0.7'
[[ $(play <<<'print saves') == '{"Name":"a # b","Volume":0.7}' ]] || fail "the save was not kept"

refuses 1 'Name is a # b' play <<<'until string Name == "c" within 1'
refuses 2 '-:2: "jump" is not a command' play <<<$'wait 1\njump'
refuses 2 'one word too many' play <<<'wait 1 2'
refuses 2 "can't read" "$bin/coachline-play" "$work/missing.play"
refuses 2 '--nonsense' "$bin/coachline" --nonsense
"$bin/coachline" --version | grep -q '^coachline [0-9]' || fail "no version"

refuses 1 'another game is already using' flock "$work/profile/lock" \
  "$bin/coachline" --profile "$work/profile"
