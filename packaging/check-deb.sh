#!/usr/bin/env bash
# Builds the .deb as it is shipped (build-deb.sh) and checks it the way a
# distribution and a user's system see it: lintian, the hardening of the
# binary, control fields and dependencies, the files it holds, the desktop
# entry and metainfo validators, and that the game unpacked from it answers
# --version without a display and starts under Xvfb and under Wayland.
# Usage: check-deb.sh WORK_DIR VERSION APP_ID "ICON_SIZES"
set -euo pipefail
work=$1 version=$2 id=$3 icon_sizes=$4
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo; echo "== $*"; }

rm -rf "$work"
mkdir -p "$work"

step "build-deb.sh"
if ! deb=$("$here/build-deb.sh" "$work/build" 2>"$work/build.log" </dev/null); then
  cat "$work/build.log"
  fail "build-deb.sh did not build the package"
fi
echo "$deb"

step "lintian --pedantic"
# Fails on any error or warning; info, pedantic and experimental tags are
# shown, and none is expected.
status=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
echo "lintian: no errors, no warnings"

step "dpkg-deb --info"
dpkg-deb --info "$deb"
want_field() { # name expected
  local got
  got=$(dpkg-deb --field "$deb" "$1")
  [ "$got" = "$2" ] || fail "$1 is '$got', expected '$2'"
}
want_field Package tessimo
want_field Version "$version"
want_field Section games
want_field Priority optional
want_field Maintainer "Team Tessimo <team@tessimo.example.org>"
want_field Recommends qt6-wayland
# Package names of a relation field, without version constraints or alternatives.
names() { dpkg-deb --field "$deb" "$1" | tr ',|' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g'; }
depends=$(names Depends)
# Loaded at run time, so no linker reference names it: the X11 platform
# plugin. Wayland's plugin is recommended, not required; the font is built in.
grep -qx qt6-qpa-plugins <<<"$depends" || fail "Depends lacks qt6-qpa-plugins"
! grep -qx fonts-liberation2 <<<"$depends" || fail "Depends names a font package; the font is built in"
! grep -qx qt6-wayland <<<"$depends" || fail "qt6-wayland is in Depends, not only in Recommends"

step "dpkg-deb --contents"
dpkg-deb --contents "$deb" | tee "$work/contents"
# Installed-Size as dpkg-gencontrol counts: whole KiB per file, 1 per
# directory, DEBIAN included.
size=$(awk '$1 ~ /^d/ { k += 1; next } { k += int(($3 + 1023) / 1024) } END { print k + 1 }' \
  "$work/contents")
want_field Installed-Size "$size"
files=$(awk '{ print $6 }' "$work/contents")
grep -q '^-rwxr-xr-x .* \./usr/games/tessimo$' "$work/contents" || fail "no executable ./usr/games/tessimo"
! grep -qx './usr/bin/tessimo' <<<"$files" || fail "the binary is in /usr/bin, not in /usr/games"
want_paths=("./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
  ./usr/share/man/man6/tessimo.6.gz ./usr/share/doc/tessimo/copyright
  ./usr/share/doc/tessimo/changelog.gz)
for size in $icon_sizes; do
  want_paths+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${want_paths[@]}"; do
  grep -qxF -- "$path" <<<"$files" || fail "package lacks $path"
done

root=$work/root
dpkg -x "$deb" "$root"
game=$root/usr/games/tessimo
doc=$root/usr/share/doc/tessimo

step "hardening-check"
# What dpkg-buildflags gives on Debian 12: PIE, stack protector, FORTIFY,
# RELRO and BIND_NOW. Control-flow protection (-fcf-protection) it does not
# add, so that one is not asked for.
hardening-check --nocfprotection "$game"

step "documents"
# Compressed with gzip -9n: best compression, neither name nor time stamp.
for gz in "$doc/changelog.gz" "$root/usr/share/man/man6/tessimo.6.gz"; do
  kind=$(file -b "$gz")
  echo "$(basename "$gz"): $kind"
  grep -q 'max compression' <<<"$kind" || fail "$gz is not compressed with -9"
  ! grep -qE 'was "|last modified' <<<"$kind" || fail "$gz keeps a name or time stamp"
done
newest=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, not $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "the copyright file is not machine-readable (DEP-5)"
# The manual page renders without a complaint from groff.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/tessimo.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "tessimo.6: $warnings"
echo "tessimo.6: renders without warnings"

step "linked libraries are in Depends"
# Every library the binary links (the Qt ones among them) must come from a
# package the .deb depends on.
dynamic=$(readelf -d "$game")
# A search path (even an empty one, which means the current folder) has no
# place in a binary that only uses system libraries.
! grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic" || fail "the installed binary carries a library search path"
needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
for soname in $needed; do
  owners=$(dpkg -S "*/$soname" 2>/dev/null | sed 's/: .*//' | tr ',' '\n' | sed 's/:.*//; s/ //g' | sort -u)
  found=
  for owner in $owners; do
    grep -qx -- "$owner" <<<"$depends" && found=$owner
  done
  [ -n "$found" ] || fail "$soname comes from '${owners:-no package}', not in Depends"
  echo "$soname: $found"
done
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml

step "desktop-file-validate"
desktop-file-validate "$desktop"
echo "$id.desktop: valid"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = /usr/games/tessimo ] || fail "Exec is '$(entry Exec)', expected '/usr/games/tessimo'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', expected '$id'"
# Each icon render must have the size of the folder it lies in.
for size in $icon_sizes; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," ||
    fail "$png is not a ${size}x${size} PNG: $(file -b "$png")"
done

step "appstreamcli validate --pedantic --no-net"
# The one remark that stays: the app id has an upper-case letter (pedantic;
# the id is the name the desktop entry and the Wayland app id already carry).
appstreamcli validate --pedantic --no-net "$metainfo" | tee "$work/appstream.log" ||
  fail "appstreamcli finds the metainfo invalid"
remarks=$(grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v ": cid-contains-uppercase-letter $id$" || true)
[ -z "$remarks" ] || fail "appstreamcli remarks: $remarks"
grep -qF "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks release $version"

step "tessimo --version without a display"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" --version) ||
  fail "tessimo --version failed"
[ "$got" = "tessimo $version" ] || fail "tessimo --version printed '$got'"
echo "$got"

# Servers started here, stopped on every way out.
servers=()
stop_servers() {
  local pid
  for pid in "${servers[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_servers EXIT
mkdir -m 700 "$work/runtime"

# Runs the unpacked game until its first paint, then ends it (first_paint.py:
# the window closed on X11, SIGTERM on Wayland); the command given starts it
# on one display server.
run_game() { # what, then that command
  local what=$1
  shift
  "$@" /usr/bin/python3 "$here/../tests/first_paint.py" "$game" </dev/null ||
    fail "tessimo on $what did not paint and end as asked"
  echo "tessimo on $what: painted and ended as asked"
}

# await_server NAME LOG CONDITION...: waits up to 30 s (a busy machine) for the
# server just started to be ready; fails with its log if it dies or never is.
await_server() {
  local name=$1 log=$2
  shift 2
  for _ in $(seq 300); do
    "$@" && return 0
    kill -0 "${servers[-1]}" 2>/dev/null || { cat "$log"; fail "$name did not start"; }
    sleep 0.1
  done
  cat "$log"
  fail "$name did not become ready"
}

step "start the unpacked game under Xvfb"
# xsession.py: a private Xvfb and session bus, QT_QPA_PLATFORM=xcb.
run_game "Xvfb" /usr/bin/python3 "$here/../tests/xsession.py" --

step "start the unpacked game under headless Weston"
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --socket=wayland-tessimo \
  --idle-time=0 </dev/null >"$work/weston.log" 2>&1 &
servers+=($!)
await_server "weston" "$work/weston.log" test -S "$work/runtime/wayland-tessimo"
run_game "Wayland (weston)" env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
  WAYLAND_DISPLAY=wayland-tessimo QT_QPA_PLATFORM=wayland
echo
echo "PASS: $(basename "$deb")"
