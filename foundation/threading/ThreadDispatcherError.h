#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Core {

// Thrown by ThreadDispatcher when it cannot hand work to the main thread: before its start-up
// hook has run, and to callers whose queued work was dropped because the dispatcher stopped.
class ThreadDispatcherError : public std::runtime_error {
public:
    static constexpr std::string_view NotInitialized =
        "ThreadDispatcher is not initialised: its start-up hook runs when the engine boots (Velmora::Core::RegisterStartupHooks)";
    static constexpr std::string_view Stopped = "ThreadDispatcher stopped before the queued action ran";

    explicit ThreadDispatcherError(std::string_view message) : std::runtime_error(std::string(message)) {}
};

}  // namespace Velmora::Core
