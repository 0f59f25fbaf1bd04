#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Engine {

// The engine's own hand-off to the main thread (task continuations, HTTP completions). Any
// thread posts; the frame loop drains it once per frame, work posted during the drain included.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything queued; an exception is logged and the drain goes on.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::deque<std::function<void()>> queue;
};

}  // namespace Engine
