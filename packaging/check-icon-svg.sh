#!/usr/bin/env bash
# The scalable icon is the drawing of the bitmap icons: rendered by rsvg (as
# GTK and GNOME draw icons) at each full-colour render's size, it matches that
# render to within antialiasing (a root mean square difference under 3 %; a
# different picture is at 30 % or more), and it holds paths only, no bitmap.
# Usage: check-icon-svg.sh ICON_DIR
set -euo pipefail
icons=$1
svg=$icons/tessimo.svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

grep -q '<svg ' "$svg" || fail "$svg is no SVG"
! grep -q '<image' "$svg" || fail "$svg embeds a bitmap"
for size in 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -b white "$svg" -o "$work/svg.png"
  convert "$icons/tessimo-$size.png" -background white -flatten "$work/png.png"
  # compare prints "ABSOLUTE (NORMALISED)" and exits 1 when the pictures differ at all.
  rmse=$(compare -metric RMSE "$work/svg.png" "$work/png.png" null: 2>&1 || true)
  normalised=$(sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' <<<"$rmse")
  [ -n "$normalised" ] || fail "compare: $rmse"
  echo "$size px: root mean square difference $normalised"
  awk -v d="$normalised" 'BEGIN { exit !(d < 0.03) }' ||
    fail "at $size px the SVG differs from tessimo-$size.png by $normalised"
done
