#!/bin/bash
# cpack makes one Debian package that holds the game, the server as a service, and the desktop files.
source "$(dirname "$0")/../common.sh"

cpack --config "$bin/../CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name 'coachline_*.deb')
[[ -f $deb ]] || fail "cpack made no package: $(cat "$work/cpack.log")"

dpkg-deb -c "$deb" | awk '{print $1, $NF}' | sed 's#\./#/#' >"$work/files"
for file in /usr/bin/coachline /usr/bin/coachline-server /usr/share/coachline/assets/buses.json \
  /usr/share/coachline/assets/shaders /usr/share/applications/coachline.desktop \
  /usr/share/icons/hicolor/scalable/apps/coachline.svg /usr/share/metainfo/coachline.metainfo.xml \
  /usr/lib/systemd/system/coachline-server.service /usr/lib/sysusers.d/coachline-server.conf; do
  grep -qE " $file/?\$" "$work/files" || fail "the package lacks $file"
done
grep -E '^-rwx.* /usr/bin/coachline$' "$work/files" >/dev/null || fail "the game is not executable"
! grep -q ' /usr/local' "$work/files" || fail "the package installs into /usr/local"

# The libraries come from what the programs link, the rest from what they open at run time.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == coachline && $(field Architecture) == "$(dpkg --print-architecture)" ]] ||
  fail "wrong name or architecture: $(field Package) $(field Architecture)"
for needed in libsdl2 libopenal1 libsqlite3 libbullet libc6 libgles2 libgl1-mesa-dri fonts-inter \
  fonts-material-design-icons-iconfont; do
  field Depends | grep -q "$needed" || fail "Depends lacks $needed: $(field Depends)"
done

# The service runs as its own user, in its own data folder, and comes back after a crash.
dpkg-deb -x "$deb" "$work/root"
unit=$work/root/usr/lib/systemd/system/coachline-server.service
for line in 'User=coachline' 'StateDirectory=coachline-server' 'Restart=on-failure' \
  'WantedBy=multi-user.target'; do
  grep -qx "$line" "$unit" || fail "the unit lacks $line"
done
grep -q '^ExecStart=/usr/bin/coachline-server .*--data /var/lib/coachline-server' "$unit" ||
  fail "the unit does not keep its data in /var/lib/coachline-server"
grep -q '^u coachline ' "$work/root/usr/lib/sysusers.d/coachline-server.conf" ||
  fail "no user for the server"
dpkg-deb -e "$deb" "$work/control"
grep -q systemd-sysusers "$work/control/postinst" || fail "postinst makes no user"
for script in postinst prerm postrm; do sh -n "$work/control/$script" || fail "$script"; done

grep -qx 'Exec=coachline' "$work/root/usr/share/applications/coachline.desktop" ||
  fail "the desktop entry does not start the game"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$work/root/usr/share/metainfo/coachline.metainfo.xml" >"$work/appstream" ||
    fail "AppStream: $(cat "$work/appstream")"
fi

# The packaged programs run.
"$work/root/usr/bin/coachline-server" --help >/dev/null || fail "the packaged server does not run"
