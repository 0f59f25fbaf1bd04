#pragma once

#include <string>

namespace Engine::Platform {

// The program's way to open an address in the system's browser (settings links, our native
// libraries' desktop pages go through the same launcher). Failures are written to the engine
// log with the prefix "[UrlOpener]" and returned. Any thread; it never waits for the browser.
class UrlOpener {
public:
    // Empty when the browser was asked to open the address, else why not.
    [[nodiscard]] static std::string Open(const std::string& address);
};

}  // namespace Engine::Platform
