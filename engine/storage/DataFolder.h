#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where an application keeps its files, chosen by the XDG rules, and whether files can be kept
// there. The player reports both at start-up, because a folder the system clears or one that
// cannot be written loses the player's progress.
class DataFolder {
public:
    struct Location {
        std::filesystem::path Path;
        // True for the fallback under the temporary folder, which the system may clear.
        bool IsTemporary = false;
    };

    // "$XDG_DATA_HOME/<application>" when that variable holds an absolute path (a relative one
    // is ignored, as the rules say), else "$HOME/.local/share/<application>", else
    // "<temporary folder>/<application>".
    [[nodiscard]] static Location Default(std::string_view application);

    // Why files cannot be kept in the folder (creating it if needed, then making and removing
    // a probe file), or nothing when they can.
    [[nodiscard]] static std::optional<std::string> WhyNotWritable(const std::filesystem::path& folder);
};

}  // namespace Engine
