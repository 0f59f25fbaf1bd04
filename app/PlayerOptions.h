#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Stonewake {

// Command line of the desktop player: windowed unless --headless; --quit-after stops after a
// number of frames; --screenshot writes the last frame to a PNG file; --level starts an adventure
// level (by its number on the map, from 1) instead of the classic game; --dev-panel shows the
// developer panel in "Game" for this run whatever its shipped settings say.
struct PlayerOptions {
    std::filesystem::path dataDir;
    // The data folder fell back to the temporary folder (no XDG_DATA_HOME, no HOME).
    bool dataDirIsTemporary = false;
    // The authored content the player loads: the source tree's content folder.
    std::filesystem::path contentDir;
    // No window: frames go to the null render device.
    bool headless = false;
    std::optional<long> quitAfterFrames;
    // Where the last frame is written as a PNG when the player stops.
    std::optional<std::filesystem::path> screenshotPath;
    // The adventure level to play, counted from 1; none plays the classic game.
    std::optional<int> level;
    bool devPanel = false;
    bool showHelp = false;
    std::string error;

    static PlayerOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

}  // namespace Stonewake
