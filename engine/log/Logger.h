#pragma once

#include <string_view>

#include "engine/log/Log.h"

namespace Engine {

// The engine log as an object, for code that holds a logger rather than calling Log's statics
// (the analytics logger wraps it). Any thread.
class Logger {
public:
    static Logger& Default() {
        static Logger logger;
        return logger;
    }

    void Write(LogLevel level, std::string_view message) const { Log::Write(level, message); }
};

}  // namespace Engine
