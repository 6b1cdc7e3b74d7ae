#!/usr/bin/env bash
# debian/control's Build-Depends and tools/packages/build.txt name the same
# packages: what tools/play installs builds what the package builds. Apart:
# debhelper (only the package build uses it, in tools/packages/package.txt)
# and g++ (build-essential, which Build-Depends must not name).
# Usage: check-build-depends.sh CONTROL BUILD_LIST
set -euo pipefail
control=$1 list=$2

# The names in the source stanza's Build-Depends, without versions or arches.
from_control=$(awk '/^#/ { next }
                    /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
                    on && /^[ \t]/ { print; next } { on = 0 }' "$control" |
  tr ',' '\n' | sed -e 's/[(\[<].*//' -e 's/[[:space:]]//g' | grep -v '^$' |
  grep -vx 'debhelper-compat' | sort)
from_list=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list" | grep -v '^$' | grep -vx 'g++' | sort)
if [ "$from_control" != "$from_list" ]; then
  echo "debian/control Build-Depends and $(basename "$list") differ (< control, > list):"
  diff <(echo "$from_control") <(echo "$from_list") || true
  exit 1
fi
echo "Build-Depends and $(basename "$list") agree: $(tr '\n' ' ' <<<"$from_list")"
