#!/usr/bin/env bash
# debian/changelog is the one release history: the metainfo lists the same
# releases, newest first, each with its changelog entry's date, and the game
# says the newest version.
# Usage: check-changelog.sh CHANGELOG METAINFO GAME
set -euo pipefail
changelog=$1 metainfo=$2 game=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

# "VERSION YYYY-MM-DD" for each entry, newest first.
from_changelog=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
  awk '/^Version: / { v = $2 } /^Timestamp: / { print v, $2 }' |
  while read -r v t; do echo "$v $(date -u -d "@$t" +%F)"; done)
from_metainfo=$(grep -o '<release [^>]*>' "$metainfo" |
  sed -n 's/.*version="\([^"]*\)".*date="\([^"]*\)".*/\1 \2/p')
echo "debian/changelog:"; echo "$from_changelog"
echo "metainfo releases:"; echo "$from_metainfo"
[ -n "$from_changelog" ] || fail "no entries read from $changelog"
[ "$from_changelog" = "$from_metainfo" ] ||
  fail "the metainfo's releases are not the changelog's entries"

newest=$(head -n 1 <<<"$from_changelog" | cut -d' ' -f1)
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)
[ "$got" = "tessimo $newest" ] || fail "tessimo --version says '$got', the changelog $newest"
echo "$got"
