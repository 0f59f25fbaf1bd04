#!/usr/bin/env bash
# Installs what is missing, builds and runs every test suite. Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
ctest --test-dir "$build_dir" --output-on-failure --timeout 120 -j "$(nproc)" "$@"
