#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages listed in packages.txt that are not there yet.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mapfile -t wanted < <(grep -v '^\s*\(#\|$\)' "$here/packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
# sudo resets the environment, so the frontend is set on the far side of it: a
# package that asks a question takes its default instead of stopping the command.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
# Without apt-utils debconf cannot read the packages' questions before unpacking
# them and says so; apt-utils comes first, and the one such notice it can give,
# about itself, is kept quiet.
if [[ " ${missing[*]} " == *" apt-utils "* ]]; then
  "${as_root[@]}" DEBCONF_NOWARNINGS=yes apt-get install -y -qq --no-install-recommends apt-utils
fi
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
