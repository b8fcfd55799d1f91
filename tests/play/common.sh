# Sourced by the shell scenarios: gives $bin, $here, a scratch folder $work, and a few checks.
set -euo pipefail
bin=${1:?usage: $0 FOLDER_OF_THE_PROGRAMS}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# play [OPTIONS] <<< SCRIPT: runs on the scenario's one profile; includes are relative to it.
play() { (cd "$here" && "$bin/coachline-play" --profile "$work/profile" "$@" -); }

# refuses CODE TEXT COMMAND...: the command must exit with CODE and say TEXT.
refuses() {
  local code=0
  "${@:3}" 2>"$work/said" || code=$?
  [[ $code == "$1" ]] || fail "${*:3} gave $code, not $1: $(cat "$work/said")"
  grep -qF -- "$2" "$work/said" || fail "${*:3} did not say '$2': $(cat "$work/said")"
}

# open_window [OPTIONS]: starts the real game on a display of its own, and gives $window to xdotool.
open_window() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$work/display" 2>/dev/null &
  until [[ -s $work/display ]]; do sleep 0.1; done
  export DISPLAY=":$(<"$work/display")"
  unset WAYLAND_DISPLAY
  "$bin/coachline" --profile "$work/profile" "$@" &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Coachline$') || fail "no window"
  xdotool windowfocus "$window"
}

close_window() {
  kill -TERM "$game"
  wait "$game" || fail "the game did not end cleanly"
}

# start_server HOST:PORT: runs a separate server, and gives its $address and process id $server.
start_server() {
  "$bin/coachline-server" --listen "$1" --data "$work/server" >"$work/listening" &
  server=$!
  until [[ -s $work/listening ]]; do sleep 0.05; done
  address=$(sed 's/listening on //' "$work/listening")
}
