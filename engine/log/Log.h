#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/events/CallbackHandle.h"
#include "engine/log/LogLevel.h"

namespace Engine {

// The engine log: standard error and, once a data folder is known, a log file in it. It always
// carries what a player or maintainer must know of (content that does not load, a save file
// kept aside, a failed write). Any thread.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Adds "log.txt" in the folder as a second destination, started empty; the log of the
    // previous run, if any, becomes "log.1.txt" (replacing the one before).
    static void OpenFile(const std::filesystem::path& folder);
    static void CloseFile();
    // Quiets standard error below the given level (tests keep the console readable).
    static void SetConsoleLevel(LogLevel level);

    // Listeners see every line while their handle lives (tests use them to check what was logged).
    static CallbackHandle AddListener(Listener listener);
};

}  // namespace Engine
