#!/usr/bin/env bash
# debian/control's Build-Depends and tools/packages/build.txt name the same
# packages: what tools/play installs builds what the package builds. Apart:
# debhelper (only the package build uses it, in tools/packages/package.txt)
# and g++ (build-essential, which Build-Depends must not name).
# Then, as apt would on a bare system (an empty dpkg status, apt's own
# package lists, nothing downloaded): `apt-get build-dep` of the tree installs
# no package that installing build.txt with build-essential and debhelper
# does not. apt meets an alternative ("a | b") of Build-Depends with its first
# choice, where installing the list may meet it with the second.
# Usage: check-build-depends.sh CONTROL BUILD_LIST
set -euo pipefail
control=$1 list=$2
source=$(cd "$(dirname "$control")/.." && pwd)

# The names in the source stanza's Build-Depends, without versions or arches.
from_control=$(awk '/^#/ { next }
                    /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
                    on && /^[ \t]/ { print; next } { on = 0 }' "$control" |
  tr ',' '\n' | sed -e 's/[(\[<].*//' -e 's/[[:space:]]//g' | grep -v '^$' |
  grep -vx 'debhelper-compat' | sort)
from_list=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list" | grep -v '^$' | sort)
if [ "$from_control" != "$(grep -vx 'g++' <<<"$from_list")" ]; then
  echo "debian/control Build-Depends and $(basename "$list") differ (< control, > list):"
  diff <(echo "$from_control") <(grep -vx 'g++' <<<"$from_list") || true
  exit 1
fi
echo "Build-Depends and $(basename "$list") agree: $(tr '\n' ' ' <<<"$from_list")"

bare=$(mktemp)
trap 'rm -f "$bare"' EXIT
if ! apt-cache -o Dir::State::status="$bare" show debhelper >/dev/null 2>&1; then
  echo "skipped: apt has no package lists here (apt-get update), so apt-get -s build-dep cannot resolve"
  exit 77
fi
# The packages apt-get would unpack on a system with nothing installed.
installs() { apt-get -s -q -o Dir::State::status="$bare" "$@" 2>&1 | awk '/^Inst / { print $2 }' | sort; }
mapfile -t wanted <<<"$from_list"
by_list=$(installs install --no-install-recommends "${wanted[@]}" build-essential debhelper)
by_build_dep=$(installs build-dep "$source")
if [ -z "$by_list" ] || [ -z "$by_build_dep" ]; then
  echo "FAIL: apt-get -s resolved nothing:"; apt-get -s -o Dir::State::status="$bare" build-dep "$source"
  exit 1
fi
outside=$(comm -23 <(echo "$by_build_dep") <(echo "$by_list"))
if [ -n "$outside" ]; then
  echo "apt-get build-dep installs $(wc -l <<<"$outside") packages that the lists do not:"
  echo "$outside" | tr '\n' ' '; echo
  exit 1
fi
echo "apt-get build-dep on a bare system: $(wc -l <<<"$by_build_dep") packages, none outside" \
  "the $(wc -l <<<"$by_list") of build.txt with build-essential and debhelper"
