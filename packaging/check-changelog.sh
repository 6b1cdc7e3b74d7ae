#!/usr/bin/env bash
# The three places that tell the release history agree: debian/changelog
# (the Debian package's, and SOURCE_DATE_EPOCH), the metainfo's <release>
# list (from which the build takes the release date) and project()'s version,
# which the game says: the same releases, newest first, each with the same
# date, the newest of them this version.
# Usage: check-changelog.sh CHANGELOG METAINFO GAME PROJECT_VERSION
set -euo pipefail
changelog=$1 metainfo=$2 game=$3 version=$4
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
[ "$newest" = "$version" ] || fail "the newest release is $newest, project() says $version"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version)
[ "$got" = "tessimo $version" ] || fail "tessimo --version says '$got', project() $version"
echo "project(): $version; $got"
