#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string_view>

namespace Velmora::Services {

// A locked queue that hands callbacks from any thread to the main thread. TryInvokeEvents takes
// one callback at a time under the lock and runs it outside, so a callback may add more (they
// run in the same drain) and other threads never wait behind a running one. A callback that
// throws ends the drain: the exception reaches the caller and the rest stay queued.
class CallbackEvents {
public:
    static constexpr bool LOGS_ARE_ENABLED = false;

    // Any thread; a null callback is ignored.
    void AddEvent(std::function<void()> callback);
    // Main thread.
    void TryInvokeEvents();
    // Drops what is queued (a new runtime starts without the last one's callbacks).
    void Clear();

    // "### CallbackEvents - " and the text, when LOGS_ARE_ENABLED.
    static void Log(std::string_view text);

private:
    std::mutex thisLock;
    std::deque<std::function<void()>> eventsQueue;
};

}  // namespace Velmora::Services
