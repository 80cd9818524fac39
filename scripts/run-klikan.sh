#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running the programs needs, builds the two
# programs alone (no tests, no benchmarks) and starts the analysis program.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
cd "$here/.."
echo "== 1/3 installing what building and running the programs needs"
"$here/install-deps.sh" build run
echo "== 2/3 building klikan and klikbau"
cmake --preset default -DKLIK_BUILD_TESTS=OFF -DKLIK_BUILD_BENCH=OFF >/dev/null
cmake --build --preset default -j "$(nproc)" --target klikan klikbau
echo "== 3/3 starting klikan"
exec build/default/bin/klikan "$@"
