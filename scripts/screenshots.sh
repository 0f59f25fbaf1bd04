#!/usr/bin/env bash
# Builds the game and renders the screenshots of the "Game" scene (a classic board mid-game, a
# collectables level with its goal panel, one board in 540 x 960, 720 x 1280 and 1280 x 720
# windows, both end windows) and of the menu (the first-time screen, the adventure page and the
# skill-tree page) offscreen into build/screenshots/. No display needed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
out_dir="$build_dir/screenshots"
"$root/scripts/build.sh"
mkdir -p "$out_dir"
STONEWAKE_SCREENSHOT_DIR="$out_dir" "$build_dir/tests/stonewake_scenes_tests" --gtest_filter='GameScreenshot.*:MenuScreenshot.*:SettingsScreenshot.*:MapScreenshot.*'
ls -1 "$out_dir"/*.png
