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

# open_display [wm]: a display of the scenario's own, with a window manager on it if asked, as a
# player's desktop has.
open_display() {
  Xvfb -displayfd 3 -screen 0 1600x900x24 3>"$work/display" 2>/dev/null &
  until [[ -s $work/display ]]; do sleep 0.1; done
  export DISPLAY=":$(<"$work/display")"
  unset WAYLAND_DISPLAY
  [[ ${1-} == wm ]] || return 0
  openbox --sm-disable >/dev/null 2>&1 &
  until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; do sleep 0.1; done
}

# open_window [OPTIONS]: starts the real game, on a display of its own unless open_display made
# one, and gives $game and $window to xdotool.
open_window() {
  [[ -n ${DISPLAY-} && -s $work/display ]] || open_display
  "$bin/coachline" --profile "$work/profile" "$@" &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Coachline$') || fail "no window"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}

# client_windows: the windows that the window manager shows, one id a line.
client_windows() { xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true; }

# answer_box TEXT COMMAND...: the command must put up the game's message box, and exit 1 once OK
# closes it, having said TEXT on stderr.
answer_box() {
  local before box code=0
  before=$(client_windows)
  "${@:2}" 2>"$work/said" &
  local shown=$!
  # A start on a busy machine can take a while; one that ends without a box ends the wait.
  for _ in $(seq 300); do
    box=$(client_windows | grep -vxF "$before" | head -1) && [[ -n $box ]] && break
    kill -0 "$shown" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n $box ]] || fail "${*:2} showed no message: $(cat "$work/said")"
  xprop -id "$box" _NET_WM_NAME | grep -q '"Coachline"' || fail "the message is not the game's"
  xdotool windowactivate --sync "$box" key Return
  wait "$shown" || code=$?
  [[ $code == 1 ]] || fail "${*:2} gave $code after its message, not 1"
  # The next client may be given the same window id, so the next box is told apart from this
  # one only once the window manager has let this one go.
  for _ in $(seq 100); do client_windows | grep -qxF "$box" || break; sleep 0.1; done
  grep -qF -- "$1" "$work/said" || fail "${*:2} did not say '$1': $(cat "$work/said")"
}

# Pausing stores how far the drive has come; a copy of the profile tells it while the game runs.
driven_km() {
  rm -rf "$work/copy"
  cp -r "$work/profile" "$work/copy"
  "$bin/coachline-play" --profile "$work/copy" - <<<'print saves' 2>/dev/null | jq '.DriveKM // 0'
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
