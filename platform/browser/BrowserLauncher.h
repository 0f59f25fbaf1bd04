#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Platform {

// Opens an address in the desktop's browser by running "xdg-open" with the address as its one
// argument: no shell sees it, so quotes, ";" or "$(...)" in it stay plain text. Only absolute
// http and https addresses with a host and without whitespace or control characters are taken.
// Knows nothing of the engine, so our native libraries use it too. Any thread.
class BrowserLauncher {
public:
    static constexpr const char* OpenerProgram = "xdg-open";

    // Reports a failure found after Launch returned (the opener exited with an error); called
    // on the thread that waits for the opener.
    using LateFailure = std::function<void(const std::string& message)>;

    static bool IsOpenableAddress(std::string_view address);

    // Starts the opener and waits for it on a thread of its own. Empty when it started, else why
    // not (a refused address or a failed start).
    [[nodiscard]] static std::string Launch(const std::string& address, LateFailure lateFailure);
};

}  // namespace Engine::Platform
