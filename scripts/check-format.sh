#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file differs from what clang-format makes of it or does not
# start with the licence line.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
formatter="$(command -v clang-format-14 || command -v clang-format)"
# A failing git must fail the check, not leave it with nothing to look at.
listing="$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')"
mapfile -t files <<<"$listing"
if [ -z "$listing" ]; then
  echo "no C++ files found" >&2
  exit 1
fi
"$formatter" --dry-run --Werror "${files[@]}"
unlicensed=()
for file in "${files[@]}"; do
  [ "$(head -n 1 "$file")" = "// SPDX-License-Identifier: MIT" ] || unlicensed+=("$file")
done
if [ ${#unlicensed[@]} -gt 0 ]; then
  printf '%s: first line is not "// SPDX-License-Identifier: MIT"\n' "${unlicensed[@]}" >&2
  exit 1
fi
echo "formatting and licence headers ok (${#files[@]} files)"
