#!/usr/bin/env bash
# Builds the .deb with cpack and checks it the way a user's system would see it:
# control fields and dependencies, the files it holds, the desktop entry and
# metainfo validators, and that the game unpacked from it starts under Xvfb
# and under Wayland.
# Usage: check-deb.sh CPACK CPACK_CONFIG WORK_DIR "ICON_SIZES"
set -euo pipefail
cpack=$1 config=$2 work=$3 icon_sizes=$4
id=org.example.Tessimo

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo; echo "== $*"; }

rm -rf "$work"
mkdir -p "$work"

step "cpack"
if ! "$cpack" --config "$config" -B "$work/out" </dev/null >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack did not build the package"
fi
shopt -s nullglob
debs=("$work"/out/tessimo_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one tessimo_*.deb in $work/out, found ${#debs[@]}"
deb=${debs[0]}
echo "$deb"

step "dpkg-deb --info"
dpkg-deb --info "$deb"
want_field() { # name expected
  local got
  got=$(dpkg-deb --field "$deb" "$1")
  [ "$got" = "$2" ] || fail "$1 is '$got', expected '$2'"
}
want_field Package tessimo
want_field Version 1.00
want_field Section games
want_field Maintainer "Team Tessimo <team@tessimo.example.org>"
# Package names of Depends, without version constraints or alternatives.
depends=$(dpkg-deb --field "$deb" Depends | tr ',|' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g')
# Loaded at run time, so no linker reference names them: the font and the
# X11 and Wayland platform plugins.
for pkg in fonts-liberation2 qt6-qpa-plugins qt6-wayland; do
  grep -qx -- "$pkg" <<<"$depends" || fail "Depends lacks $pkg"
done

step "dpkg-deb --contents"
dpkg-deb --contents "$deb" | tee "$work/contents"
files=$(awk '{ print $6 }' "$work/contents")
grep -q '^-rwxr-xr-x .* \./usr/bin/tessimo$' "$work/contents" || fail "no executable ./usr/bin/tessimo"
want_paths=("./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml")
for size in $icon_sizes; do
  want_paths+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${want_paths[@]}"; do
  grep -qxF -- "$path" <<<"$files" || fail "package lacks $path"
done

root=$work/root
dpkg -x "$deb" "$root"

step "linked libraries are in Depends"
# Every library the binary links (the Qt ones among them) must come from a
# package the .deb depends on.
dynamic=$(readelf -d "$root/usr/bin/tessimo")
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
[ "$(entry Exec)" = tessimo ] || fail "Exec is '$(entry Exec)', expected 'tessimo'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', expected '$id'"
# Each icon render must have the size of the folder it lies in.
for size in $icon_sizes; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," ||
    fail "$png is not a ${size}x${size} PNG: $(file -b "$png")"
done

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo"
grep -qF "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $id.desktop"
grep -qF '<release version="1.00"' "$metainfo" || fail "metainfo lacks release 1.00"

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

# Runs the unpacked game on one display server until its first paint.
run_game() { # what, then environment assignments
  local what=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" TESSIMO_EXIT_AFTER_FIRST_PAINT=1 "$@" \
    timeout 30 "$root/usr/bin/tessimo" </dev/null || status=$?
  [ "$status" -ne 124 ] || fail "tessimo on $what still ran after 30 s (TESSIMO_EXIT_AFTER_FIRST_PAINT ignored?)"
  [ "$status" -eq 0 ] || fail "tessimo on $what exited with status $status"
  echo "tessimo on $what: started and exited with status 0"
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
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" \
  </dev/null >"$work/xvfb.log" 2>&1 &
servers+=($!)
await_server "Xvfb" "$work/xvfb.log" test -s "$work/display"
display=:$(head -n 1 "$work/display")
run_game "Xvfb $display" DISPLAY="$display" QT_QPA_PLATFORM=xcb

step "start the unpacked game under headless Weston"
XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --socket=wayland-tessimo \
  --idle-time=0 </dev/null >"$work/weston.log" 2>&1 &
servers+=($!)
await_server "weston" "$work/weston.log" test -S "$work/runtime/wayland-tessimo"
run_game "Wayland (weston)" WAYLAND_DISPLAY=wayland-tessimo QT_QPA_PLATFORM=wayland
echo
echo "PASS: $(basename "$deb")"
