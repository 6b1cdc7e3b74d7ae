#!/usr/bin/env bash
# Builds the Debian packages as Debian builds its own: dpkg-buildpackage
# -us -uc with debian/ (debhelper), on a copy of the tree that holds what git
# tracks or would track, so that nothing of a local build goes into the source
# package. Leaves the source package (.dsc, .tar.xz), the game's .deb and its
# -dbgsym, the .buildinfo and the .changes in OUT_DIR and prints their paths.
# Usage: packaging/build-deb.sh [OUT_DIR]   (default: build/package)
# DEB_BUILD_OPTIONS is passed on; parallel=8 unless it says otherwise.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$src/build/package}
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
tree=$out/tessimo-$version

mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$tree"
rm -f "$out"/tessimo_"$version"* "$out"/tessimo-dbgsym_"$version"_*
mkdir "$tree"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked and untracked files that are not ignored, as they are now
  # (a file deleted but not yet committed stays out).
  (cd "$src" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null --no-recursion -T - -cf -) | tar -C "$tree" -xf -
else
  tar -C "$src" --exclude=./.git --exclude=./build --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
fi

case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=8" ;;
esac
(cd "$tree" && dpkg-buildpackage -us -uc) >&2
rm -rf "$tree"

arch=$(dpkg-architecture -q DEB_HOST_ARCH)
for file in "tessimo_$version.dsc" "tessimo_$version.tar.xz" "tessimo_${version}_$arch.deb" \
  "tessimo-dbgsym_${version}_$arch.deb" "tessimo_${version}_$arch.buildinfo" \
  "tessimo_${version}_$arch.changes"; do
  [ -f "$out/$file" ] || { echo "build-deb.sh: dpkg-buildpackage made no $file" >&2; exit 1; }
  echo "$out/$file"
done
