#!/usr/bin/env bash
# Builds the Debian package to ship, as Debian builds its own: compiler and
# linker flags from dpkg-buildflags with every hardening feature (stack
# protector, _FORTIFY_SOURCE, full RELRO with BIND_NOW, PIE), only the game,
# installed below /usr with the binary in /usr/games. Prints the .deb's path.
# Usage: packaging/build-deb.sh [BUILD_DIR]   (default: build/package)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build/package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
# CMake has no CPPFLAGS; they join the compiler flags, as debhelper does.
# Build type None: these flags alone, no CMake defaults added. The package
# names no font package, so the program must carry its own.
cmake -S "$src" -B "$build" -G Ninja --log-level=WARNING \
  -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DTESSIMO_INSTALL_BINDIR=games \
  -DTESSIMO_BUILTIN_FONT=ON \
  -DBUILD_TESTING=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >&2
# The game and its documents only: cpack then installs just these.
cmake --build "$build" --target tessimo tessimo_docs >&2
rm -f "$build"/tessimo_*.deb
(cd "$build" && cpack -B "$build" >&2)
deb=$(ls "$build"/tessimo_*.deb)

# What debhelper does after the install, on the package tree cpack made:
# the binary stripped of the compiler's notes as dh_strip does, md5sums
# again, and Installed-Size as dpkg-gencontrol gives it (each file rounded up
# to whole KiB, 1 KiB for each directory, the root and DEBIAN too; CPack
# counts a directory's 4 KiB). Then the package is built anew from the tree.
tree=$build/deb-tree
rm -rf "$tree"
dpkg-deb --raw-extract "$deb" "$tree"
strip --remove-section=.comment --remove-section=.note "$tree/usr/games/tessimo"
(cd "$tree" && find usr -type f | LC_ALL=C sort | xargs md5sum >DEBIAN/md5sums)
size=$(find "$tree" -path "$tree/DEBIAN/*" -prune -o \( -type f -o -type l \) -printf '%s\n' \
  -o -printf 'dir\n' | awk '$1 == "dir" { k += 1; next } { k += int(($1 + 1023) / 1024) }
                            END { print k }')
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$tree/DEBIAN/control"
dpkg-deb --root-owner-group --build "$tree" "$deb" >&2
rm -rf "$tree"
echo "$deb"
