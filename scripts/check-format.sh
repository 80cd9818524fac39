#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it.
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
echo "formatting ok (${#files[@]} files)"
