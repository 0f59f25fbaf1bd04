/*
 * Turns the player's command-line arguments into one PlayerOptions value, filling in the default
 * folders first so that an argument can replace them. Parsing is a single left-to-right pass that
 * stops at the first bad argument and returns what it has gathered so far with error filled in.
 * The caller therefore has to look at error before using the other fields.
 */
#include "app/PlayerOptions.h"

#include <cstdlib>

#include "engine/storage/DataFolder.h"

namespace Stonewake {

const char* PlayerOptions::Usage() {
    return "usage: stonewake [--headless] [--quit-after FRAMES] [--screenshot FILE.png] [--data-dir PATH] [--level N] [--dev-panel]\n";
}

PlayerOptions PlayerOptions::Parse(const std::vector<std::string>& arguments) {
    PlayerOptions options;
    const auto location = Engine::DataFolder::Default("stonewake");
    options.dataDir = location.Path;
    options.dataDirIsTemporary = location.IsTemporary;
    options.contentDir = STONEWAKE_CONTENT_DIR;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as the current option's value and moves i past it, so the loop
        // doesn't read it again as an option. An option that stands last gets nullopt.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--quit-after") {
            const auto frames = value();
            char* end = nullptr;
            const long parsed = frames ? std::strtol(frames->c_str(), &end, 10) : -1;
            // A missing value leaves end null, so !frames has to be tested before *end is read.
            // "12x" stops at the x and is refused, and so is an empty string, where end never
            // moves.
            if (!frames || end == frames->c_str() || *end != '\0' || parsed < 0) {
                options.error = "--quit-after needs a number of frames";
                return options;
            }
            options.quitAfterFrames = parsed;
        } else if (argument == "--screenshot") {
            const auto path = value();
            if (!path || path->empty()) {
                options.error = "--screenshot needs a file name";
                return options;
            }
            options.screenshotPath = *path;
        } else if (argument == "--level") {
            const auto number = value();
            char* end = nullptr;
            const long parsed = number ? std::strtol(number->c_str(), &end, 10) : 0;
            // The upper bound also keeps the later cast to int in range.
            if (!number || end == number->c_str() || *end != '\0' || parsed < 1 || parsed > 100000) {
                options.error = "--level needs a level number from 1";
                return options;
            }
            options.level = static_cast<int>(parsed);
        } else if (argument == "--dev-panel") {
            options.devPanel = true;
        } else if (argument == "--data-dir") {
            const auto path = value();
            if (!path || path->empty()) {
                options.error = "--data-dir needs a folder";
                return options;
            }
            options.dataDir = *path;
            // A folder named by the user is not the fallback, even if the default was.
            options.dataDirIsTemporary = false;
        } else {
            options.error = "unknown argument: " + argument;
            return options;
        }
    }
    return options;
}

}  // namespace Stonewake
