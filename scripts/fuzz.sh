#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and libFuzzer and runs each for the given
# number of seconds: fuzz.sh [seconds]. New inputs collect in build/fuzz/corpus;
# an input that breaks a target is kept in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"
build=build/fuzz
compiler="$(command -v clang++-14 || command -v clang++)"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Debug \
  -DKLIK_FUZZ=ON -DKLIK_BUILD_TESTS=OFF -DKLIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets
mkdir -p "$build/artifacts"
for target in reading_rule bitmap_check chunked_reading exact_listing search_replay \
  expected_visits clique_mark; do
  corpus="$build/corpus/$target"
  log="$build/$target.log"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$build/artifacts/" \
    "$corpus" "fuzz/seeds/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target found a fault; the input is in $build/artifacts" >&2
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$log" || tail -n 1 "$log"
done
