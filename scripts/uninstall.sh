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
exec cmake -DBUILD="$build" -DPREFIX="$1" -P "$root/packaging/Uninstall.cmake"
