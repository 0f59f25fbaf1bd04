#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Stonewake {

// Command line of the desktop player.
struct PlayerOptions {
    std::filesystem::path dataDir;
    bool headless = false;
    std::optional<long> quitAfterFrames;
    bool showHelp = false;
    std::string error;

    static PlayerOptions Parse(const std::vector<std::string>& arguments);
    static std::filesystem::path DefaultDataDir();
    static const char* Usage();
};

}  // namespace Stonewake
