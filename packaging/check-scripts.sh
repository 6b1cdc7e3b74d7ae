#!/usr/bin/env bash
# Every shell script of the tree passes shellcheck (Debian's), style remarks
# included: files named *.sh and files whose first line runs sh, bash or dash.
# Usage: check-scripts.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard | sort -zu)
else
  mapfile -d '' files < <(find . -path ./build -prune -o -path ./.git -prune -o -type f -print0 | sort -z)
fi
scripts=()
for file in "${files[@]}"; do
  if [ ! -f "$file" ] || [ -L "$file" ]; then continue; fi
  if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#! */(usr/)?bin/(env +)?(ba|da)?sh( |$)'; then
    scripts+=("$file")
  fi
done
[ ${#scripts[@]} -gt 0 ] || { echo "no shell scripts found" >&2; exit 1; }
printf '%s\n' "${scripts[@]}"
shellcheck --external-sources "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no remarks"
