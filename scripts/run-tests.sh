#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test headless: the normal
# formatting check, a short run of the fuzz targets, the normal build and the sanitizer build.
# At the end it checks that the run left the home folder and /tmp as it found
# them; KLIK_TESTS_MAY_LEAVE names further paths it may change there.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
root="$(cd "$here/.." && pwd)"
echo "== installing what building, running and testing the programs needs"
"$here/install-deps.sh" build run test

export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
# The build's own tools draw with Qt too (the glyphs, the example pictures, the
# icons); fontconfig's cache of a user's first run goes with the run as well.
export XDG_CACHE_HOME="$runtime/cache"
trap 'rm -rf "$runtime"' EXIT

# The names in the home folder and the temporary folders, three levels down,
# but for what this run may change: the repository, its own runtime folder, the
# folder of the X servers' sockets, which the first one makes for good, and
# what the caller names.
holdings() {
  local kept=("$root" "$runtime" /tmp/.X11-unix ${KLIK_TESTS_MAY_LEAVE:-})
  local prune=()
  for path in "${kept[@]}"; do prune+=(-path "$path" -prune -o); done
  find "$HOME" /tmp "${TMPDIR:-/tmp}" -maxdepth 3 "${prune[@]}" -print 2>/dev/null | sort -u
}
before="$(holdings)"

echo "== formatting"
"$here/check-format.sh"

echo "== fuzzing"
"$here/fuzz.sh" 10

# ctest pads every line to its longest test name; the dots go.
readable() { sed -u -E 's/ \.{3,} */  /'; }

echo "== normal build"
"$here/build.sh" default
echo "== tests of the normal build"
ctest --preset default | readable

echo "== sanitizer build"
"$here/build.sh" sanitize
echo "== tests of the sanitizer build"
# GCC 12's leak checker keeps its own list of the thread-local blocks of
# libraries loaded later (libjpeg under Qt's image plugin); on Debian 12 an
# entry of it can point nowhere, and the checker crashes reading it at exit
# ("Tracer caught signal 11"). Without the list it scans the static blocks only.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize | readable

echo "== what the run left"
left="$(comm -13 <(echo "$before") <(holdings))"
gone="$(comm -23 <(echo "$before") <(holdings))"
if [ -n "$left$gone" ]; then
  [ -z "$left" ] || printf 'left behind:\n%s\n' "$left" >&2
  [ -z "$gone" ] || printf 'removed:\n%s\n' "$gone" >&2
  exit 1
fi
echo "nothing: the home folder and /tmp hold what they held before"
