#!/usr/bin/env bash
# Installs what is missing, builds the release game (build-release/, where the game's debug lines
# stay silent) and starts it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build-release}"
"$root/scripts/install-deps.sh"
BUILD_DIR="$build_dir" BUILD_TYPE="${BUILD_TYPE:-Release}" "$root/scripts/build.sh" -DSTONEWAKE_BUILD_TESTS=OFF -DSTONEWAKE_BUILD_BENCH=OFF
exec "$build_dir/stonewake" "$@"
