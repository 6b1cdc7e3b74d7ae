#!/usr/bin/env bash
# Builds the source package that build-deb.sh made once more, with reprotest
# as Debian's reproducible builds do: in another folder, at another time
# (400 days later, faketime), in another time zone, locale, umask, HOME, PATH and kernel
# personality, on another number of processors, with directory entries in
# another order (disorderfs), against the first build as the control.
# Passes when the .debs are byte for byte the same; diffoscope says where
# they differ otherwise.
# Usage: check-reproducible.sh PACKAGE_DIR
set -euo pipefail
packages=$(cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$(dirname "$0")/../debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
dsc=$packages/tessimo_$version.dsc
[ -f "$dsc" ] || { echo "no $dsc (the deb_build test makes it)" >&2; exit 1; }

work=$packages/reprotest
rm -rf "$work"
# reprotest's layout of a build's results: source-root/ and the artifacts in it.
mkdir -p "$work/control/source-root"
for deb in "tessimo_${version}_$arch.deb" "tessimo-dbgsym_${version}_$arch.deb"; do
  cp "$packages/$deb" "$work/control/source-root/"
done
# Not varied: the user (it needs a second account and sudo) and the host and
# domain name (a user namespace, which a container may refuse).
status=0
(cd "$packages" && reprotest --verbosity 1 --store-dir "$work/store" \
  --control-build "$work/control" --min-cpus 2 \
  --variations '+all,-user_group,-domain_host,time.faketimes+=+400days' \
  "$dsc" '*.deb') || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the second build differs; diffoscope's report is above and in $work/store" >&2
  exit 1
fi
