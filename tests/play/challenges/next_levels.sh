# Each kind is won in one run of the game, and its next level stands ready in the next run.
source "$(dirname "$0")/../common.sh"

# after SCRIPT COMMANDS...: plays a winning script on a fresh profile, restarts, and goes on.
after() {
  rm -rf "$work/profile"
  play <<<"include $1"
  printf '%s\n' boot 'until scene MainGarage' 'load Freeroam' 'wait 6' "${@:2}" | play
}

after time_trial.play 'place 223.7 -175 0' 'until label winCashLabel "4,500" within 3'
after parkour.play 'place 430 -132 180' 'until label winCashLabel "4,000" within 3'
after smash.play 'place 18 410 270' 'until label winCashLabel "4,000" within 3'
after drift.play 'place 540 -127 180' 'until label winCashLabel "4,500" within 3'
after speed_camera.play 'place 90 -786 90' 'hold gas' 'until label fastEventPurposeLabel "85 KPH" within 10'
after jump.play 'set int Cash 0' 'place 640 -115 180' 'hold gas' 'until int Cash == 3000 within 30'
