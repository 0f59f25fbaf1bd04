#!/usr/bin/env bash
# Builds the save file reader's fuzz target with clang in build-fuzz and runs it over the
# committed seed corpus for a bounded time. Exits non-zero on a finding (the crashing input is
# left in build-fuzz/findings). Usage: scripts/run-fuzz.sh [seconds, default 60]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-60}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSTONEWAKE_BUILD_TESTS=OFF -DSTONEWAKE_BUILD_BENCH=OFF
cmake --build "$build" --target nrbf_reader_fuzzer

# New inputs go to a scratch folder so the committed corpus stays small and reviewed.
work="$build/corpus/nrbf"
findings="$build/findings"
mkdir -p "$work" "$findings"
"$build/fuzz/nrbf_reader_fuzzer" "$work" "$root/fuzz/corpus/nrbf" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/"
