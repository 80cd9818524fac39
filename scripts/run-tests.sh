#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test headless: the normal
# formatting check, a short run of the fuzz targets, the normal build and the sanitizer build.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
root="$(cd "$here/.." && pwd)"
"$here/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT

echo "== formatting"
"$here/check-format.sh"

# Before the test runs, so that the last lines printed are ctest's summary.
echo "== fuzzing"
"$here/fuzz.sh" 10

echo "== normal build"
"$here/build.sh" default
ctest --preset default

echo "== sanitizer build"
"$here/build.sh" sanitize
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize
