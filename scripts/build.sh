#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds one preset: build.sh [default|sanitize]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
