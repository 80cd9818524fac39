#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of the named sets (run, build, test: the lists
# packages-SET.txt beside this script) that are not there yet:
# install-deps.sh SET...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wanted=()
for set in "$@"; do
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^\s*\(#\|$\)' "$here/packages-$set.txt")
done
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "All ${#wanted[@]} packages are there."
  exit 0
fi
echo "Installing ${#missing[@]} packages: ${missing[*]}"
# sudo resets the environment, so the frontend is set on the far side of it: a
# package that asks a question takes its default instead of stopping the command.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
echo "-- reading the package lists"
"${as_root[@]}" apt-get update
# Without apt-utils debconf cannot read the packages' questions before unpacking
# them and says so; apt-utils comes first, and the one such notice it can give,
# about itself, is kept quiet.
if [[ " ${missing[*]} " == *" apt-utils "* ]]; then
  "${as_root[@]}" DEBCONF_NOWARNINGS=yes apt-get install -y --no-install-recommends apt-utils
fi
echo "-- downloading and installing"
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
