#!/usr/bin/env bash
# Checks the packages build-deb.sh made the way a distribution and a user's
# system see them: lintian on everything the build made, the hardening of the
# binary and its debug symbols, control fields and dependencies, the files
# the .deb holds, the desktop entry and metainfo validators, and that the game
# unpacked from it answers --version without a display, and starts and quits
# under Xvfb (debian/tests/game-under-xvfb) and maps a window under Wayland.
# Usage: check-deb.sh PACKAGE_DIR VERSION APP_ID "ICON_SIZES"
set -euo pipefail
packages=$1 version=$2 id=$3 icon_sizes=$4
here=$(cd "$(dirname "$0")" && pwd)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
changes=$packages/tessimo_${version}_$arch.changes
deb=$packages/tessimo_${version}_$arch.deb
dbgsym=$packages/tessimo-dbgsym_${version}_$arch.deb

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo; echo "== $*"; }

work=$packages/check
rm -rf "$work"
mkdir -p "$work"

step "what the build made"
for file in "$changes" "$packages/tessimo_$version.dsc" "$deb" "$dbgsym"; do
  [ -f "$file" ] || fail "no $file (the deb_build test makes it)"
done
# The .changes lists the source package, both binary packages and the buildinfo.
listed=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$changes" | sort)
echo "$listed"
want=$(printf '%s\n' "tessimo_$version.dsc" "tessimo_$version.tar.xz" \
  "tessimo_${version}_$arch.buildinfo" "tessimo_${version}_$arch.deb" \
  "tessimo-dbgsym_${version}_$arch.deb" | sort)
[ "$listed" = "$want" ] || fail "the .changes lists other files than: $want"

step "lintian --pedantic on the .changes"
# Source, binaries, buildinfo and changes; every tag shows, to the
# experimental ones, and any tag at all fails.
lintian --pedantic --display-info --display-experimental --show-overrides "$changes" \
  >"$work/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian.log" >"$work/lintian.tags" || true
if [ -s "$work/lintian.tags" ]; then
  cat "$work/lintian.tags"
  fail "lintian reports tags"
fi
echo "lintian: no tag"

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
files=$(awk '{ print $6 }' "$work/contents")
grep -q '^-rwxr-xr-x root/root .* \./usr/games/tessimo$' "$work/contents" ||
  fail "no executable ./usr/games/tessimo owned by root"
! grep -qx './usr/bin/tessimo' <<<"$files" || fail "the binary is in /usr/bin, not in /usr/games"
want_paths=("./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
  ./usr/share/man/man6/tessimo.6.gz ./usr/share/doc/tessimo/copyright
  ./usr/share/doc/tessimo/changelog.gz "./usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in $icon_sizes; do
  want_paths+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${want_paths[@]}"; do
  grep -qxF -- "$path" <<<"$files" || fail "package lacks $path"
done

root=$work/root
dpkg -x "$deb" "$root"
dpkg -x "$dbgsym" "$work/dbgsym"
game=$root/usr/games/tessimo
doc=$root/usr/share/doc/tessimo

step "hardening-check"
# What dpkg-buildflags gives on Debian 12: PIE, stack protector, FORTIFY,
# RELRO and BIND_NOW. Control-flow protection (-fcf-protection) it does not
# add, so that one is not asked for.
hardening-check --nocfprotection "$game"

step "debug symbols in the -dbgsym package"
build_id=$(readelf -n "$game" | sed -n 's/^ *Build ID: //p')
[ -n "$build_id" ] || fail "the binary has no build id"
debug=$work/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[ -f "$debug" ] || fail "tessimo-dbgsym lacks $debug"
readelf -S "$game" | grep -q '\.debug_info' && fail "the shipped binary keeps its debug info"
readelf -S "$debug" 2>/dev/null | grep -q '\.debug_info' || fail "$debug holds no debug info"
echo "build id $build_id: stripped binary, its debug info in tessimo-dbgsym"

step "documents"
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
    if grep -qx -- "$owner" <<<"$depends"; then found=$owner; fi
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
svg=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' || fail "$svg is not SVG: $(file -b "$svg")"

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

step "the unpacked game under xvfb-run: a new game, then Beenden"
# The package's own autopkgtest, on the unpacked binary.
"$here/../debian/tests/game-under-xvfb" "$game" </dev/null || fail "the game under Xvfb"

step "the unpacked game under headless Weston: a window is mapped"
# Servers and the game started here, stopped on every way out.
pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_all EXIT
mkdir -m 700 "$work/runtime"
# [log=FILE] await WHAT CONDITION...: waits up to 30 s (a busy machine) for
# the condition, as long as the process started last runs; fails else, with
# FILE shown first where one is named.
await() {
  local what=$1
  shift
  for _ in $(seq 300); do
    "$@" && return 0
    if ! kill -0 "${pids[-1]}" 2>/dev/null; then
      [ -z "${log:-}" ] || cat "$log" >&2
      fail "$what: the process ended first"
    fi
    sleep 0.1
  done
  [ -z "${log:-}" ] || cat "$log" >&2
  fail "no $what after 30 s"
}
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --socket=wayland-tessimo \
  --idle-time=0 </dev/null >"$work/weston.log" 2>&1 &
pids+=($!)
log=$work/weston.log await "weston socket" test -S "$work/runtime/wayland-tessimo"
# The client's requests (WAYLAND_DEBUG): a toplevel, and a buffer attached to
# a surface and committed after the compositor configured it.
env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-tessimo \
  QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game" </dev/null 2>"$work/wayland.log" &
pids+=($!)
mapped() {
  grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/wayland.log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/wayland.log"
}
await "window mapped under Wayland" mapped
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("'"$id"'")' "$work/wayland.log" ||
  fail "the Wayland toplevel's app id is not $id"
echo "tessimo on Wayland (weston): toplevel $id, configured, buffer attached"
echo
echo "PASS: $(basename "$changes")"
