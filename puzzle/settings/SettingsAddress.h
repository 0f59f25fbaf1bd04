#pragma once

#include <functional>
#include <string>

namespace Velmora::BlockGame {

// How settings rows open their authored addresses: only through the URL opener, which takes
// absolute http and https addresses and never a shell. A refusal is logged. Main thread.
struct SettingsAddress {
    // Empty when the browser was asked to open the address, else why not.
    using Opener = std::function<std::string(const std::string& address)>;

    static Opener DefaultOpener();
    static std::string Open(const Opener& opener, const std::string& address);
};

}  // namespace Velmora::BlockGame
