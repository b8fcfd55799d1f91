#!/bin/bash
# A damaged settings file or save never keeps the player out: it is set aside byte for byte, the
# game starts and says so on screen, and all that could be read of it is kept in a sound new file.
source "$(dirname "$0")/../common.sh"

settings_notice="Your settings were damaged. They have been set aside and the defaults used."
save_notice="Your save was damaged. It has been set aside and a new one started with all that could be read."

# launch_with FIXTURE NAME NOTICE [CHECKS]: a profile holding the fixture as NAME starts, shows the
# notice and reaches the garage; the fixture is kept whole, and a second start finds nothing wrong.
launch_with() {
  rm -rf "$work/profile"
  mkdir -p "$work/profile"
  cp "$1" "$work/profile/$2"
  play <<PLAY || fail "$(basename "$1") kept the player out"
include ../settled.play
boot
until label noticeLabel "$3" within 5
until scene MainGarage
${4:-}
PLAY
  cmp "$1" "$work/profile/$2.damaged-1" || fail "$(basename "$1") was not kept whole"
  play <<<$'include ../settled.play\nboot\nuntil scene MainGarage\nwait 6' || fail "$(basename "$1") failed a second start"
  [[ ! -e $work/profile/$2.damaged-2 ]] || fail "the new $2 made from $(basename "$1") is damaged"
}

for fixture in "$here"/damaged/settings-*.json; do
  launch_with "$fixture" settings.json "$settings_notice"
  # What was readable before the fault is still in force.
  if grep -q privacyUrl "$fixture" && ! grep -q '^\[' "$fixture"; then
    grep -qF '"privacyUrl": "https://example.org/privacy"' "$work/profile/settings.json" ||
      fail "$(basename "$fixture") lost the setting before its fault"
  fi
done

for fixture in "$here"/damaged/save-*.db; do
  launch_with "$fixture" save.db "$save_notice"
done
launch_with "$here/damaged/save-fortune.db" save.db "$save_notice" \
  'expect int Cash == 2147483647'
