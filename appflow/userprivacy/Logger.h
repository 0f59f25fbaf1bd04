#pragma once

#include <string_view>

namespace Velmora::UserPrivacy {

// The privacy library's own log: it keeps nothing.
class Logger {
public:
    static void Log(std::string_view) {}
};

}  // namespace Velmora::UserPrivacy
