#!/bin/bash
# Installs the package with apt, as a player would, starts the installed game under Xvfb, looks at
# its first picture and the server's service, then removes it all. Needs root or sudo.
source "$(dirname "$0")/../common.sh"

as_root=()
((EUID == 0)) || as_root=(sudo)
! dpkg-query -W coachline >/dev/null 2>&1 || fail "coachline is installed already; this test removes it"
cpack --config "$bin/../CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name 'coachline_*.deb')
chmod -R a+rX "$work"
trap '"${as_root[@]}" apt-get purge -y coachline >/dev/null 2>&1 || true
      jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/apt.log" 2>&1 ||
  fail "apt: $(tail -20 "$work/apt.log")"

getent passwd coachline >/dev/null || fail "no user for the server"
if [[ -d /run/systemd/system ]]; then
  systemctl is-active --quiet coachline-server || fail "the server is not running"
  [[ $(stat -c %U /var/lib/coachline-server) == coachline ]] || fail "the server's data is not its own"
fi

# The installed game, from the desktop entry's command, on a display of its own.
[[ $(command -v coachline) == /usr/bin/coachline ]] || fail "coachline is not on the path"
bin=/usr/bin
open_window --size 1280x720
sleep 20
import -window root -display "$DISPLAY" "$work/first.png"
colours=$(identify -format %k "$work/first.png")
((colours > 50)) || fail "the installed game shows a blank picture ($colours colours)"
# Past the welcome, into the garage, by the mouse.
xdotool mousemove --window "$window" 768 646 click 1
sleep 25
import -window root -display "$DISPLAY" "$work/garage.png"
cmp -s "$work/first.png" "$work/garage.png" && fail "a click on the welcome changed nothing"
if [[ -n ${KEEP_SHOTS:-} ]]; then cp "$work/first.png" "$work/garage.png" "$KEEP_SHOTS"; fi
[[ -f $work/profile/save.db ]] || fail "the installed game kept no save"
close_window

"${as_root[@]}" apt-get purge -y coachline >"$work/apt.log" 2>&1 || fail "purge: $(cat "$work/apt.log")"
[[ ! -e /usr/bin/coachline ]] || fail "the purge left the game behind"
