#!/usr/bin/env bash
# Builds the browser page a second time, in another folder, 400 days later
# (faketime, where installed), with another umask, time zone and locale, and
# compares it with the page built first: byte for byte the same, or
# diffoscope's report of where they differ.
# Usage: check-page-reproducible.sh SOURCE_DIR PAGE WORK_DIR
set -euo pipefail
src=$1 page=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
later=()
if command -v faketime >/dev/null; then later=(env NO_FAKE_STAT=1 faketime +400days); fi
(
  umask 0002
  export TZ=GMT-14 LC_ALL=C.UTF-8 LANGUAGE=fr
  cmake -S "$src" -B "$work/elsewhere" --preset web >/dev/null
  "${later[@]}" cmake --build "$work/elsewhere" --target tessimo_page -j 4 >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; exit 1; }
)
again=$work/elsewhere/tessimo.html
if ! cmp "$page" "$again"; then
  diffoscope "$page" "$again" || true
  echo "FAIL: the page differs when built again in $work/elsewhere" >&2
  exit 1
fi
echo "$(basename "$page"): the same $(stat -c %s "$page") bytes when built again elsewhere"
