#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Removes what `cmake --install` put under a prefix from a build folder, with the
# folders it made and left empty: uninstall.sh PREFIX [BUILD_FOLDER]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 PREFIX [BUILD_FOLDER]   (the build folder defaults to build/default)" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${2:-$root/build/default}" && pwd)"
# Spelled as the install spells it: absolute, links not followed.
prefix="$(realpath --canonicalize-missing --no-symlinks -- "$1")"

# Each install records, in the build folder, the prefix on its first line, then
# a line "file PATH" for every file it put there and "folder PATH" for every
# folder it made.
record=""
for candidate in "$build"/installed/*.txt; do
  if [ -f "$candidate" ] && [ "$(head -n 1 "$candidate")" = "prefix $prefix" ]; then
    record="$candidate"
  fi
done
if [ -z "$record" ]; then
  echo "Nothing from $build is recorded as installed under $prefix; nothing removed." >&2
  exit 1
fi

files=0
folders=()
while read -r kind path; do
  case "$kind" in
    file)
      if [ -e "$path" ] || [ -L "$path" ]; then
        rm -f -- "$path"
        files=$((files + 1))
      fi
      ;;
    folder) folders+=("$path") ;;
  esac
done <"$record"

# A folder sorts after the folder it lies in: the reverse order empties the inner first.
removed=0
if [ ${#folders[@]} -gt 0 ]; then
  while read -r folder; do
    if [ -d "$folder" ] && [ ! -L "$folder" ] && rmdir -- "$folder" 2>/dev/null; then
      removed=$((removed + 1))
    fi
  done < <(printf '%s\n' "${folders[@]}" | LC_ALL=C sort -r)
fi
rm -f -- "$record"
# With the last record gone, so goes what the installs left in the build folder.
if rmdir -- "$build/installed" 2>/dev/null; then
  rm -f -- "$build"/install_manifest.txt "$build"/install_manifest_*.txt
fi
echo "Removed $files files and $removed folders under $prefix"
