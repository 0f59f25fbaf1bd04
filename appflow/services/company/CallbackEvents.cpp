/*
 * Queues callbacks under a lock and runs them in the order they were added.
 */
#include "appflow/services/company/CallbackEvents.h"

#include "foundation/logging/Debug.h"

namespace Velmora::Services {

void CallbackEvents::AddEvent(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(thisLock);
    eventsQueue.push_back(std::move(callback));
}

void CallbackEvents::TryInvokeEvents() {
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(thisLock);
            if (eventsQueue.empty()) return;
            next = std::move(eventsQueue.front());
            eventsQueue.pop_front();
        }
        // Called after the lock is released: std::mutex is not recursive, so a callback that adds
        // another would otherwise block on itself. With A and B queued and A adding C, the order
        // is A, B, C.
        next();
    }
}

void CallbackEvents::Clear() {
    std::lock_guard lock(thisLock);
    // A callback already taken out by TryInvokeEvents is not affected and still runs.
    eventsQueue.clear();
}

void CallbackEvents::Log(std::string_view text) {
    if constexpr (LOGS_ARE_ENABLED) Debug::LogFormat("### CallbackEvents - {}", text);
}

}  // namespace Velmora::Services
