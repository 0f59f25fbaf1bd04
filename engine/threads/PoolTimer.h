#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/threads/ThreadPool.h"

namespace Engine {

namespace Detail {
struct TimerState;
}

// Calls back on a thread pool after a due time and then once per period, in wall-clock time.
// A tick that comes while the previous callback is still queued or running is skipped, so
// callbacks of one timer never overlap. A callback that throws is logged; the timer goes on.
// Dispose (also on destruction) stops further ticks and waits for a callback that is running on
// another thread to return; called from inside the callback it does not wait. The pool must
// outlive the timer. The callback touches no engine object.
class PoolTimer {
public:
    using Duration = std::chrono::milliseconds;
    // As a due time: not until Change. As a period: once.
    static constexpr Duration Infinite{-1};

    PoolTimer(std::function<void()> callback, Duration dueTime, Duration period, ThreadPool& pool = ThreadPool::Shared());
    PoolTimer(const PoolTimer&) = delete;
    PoolTimer& operator=(const PoolTimer&) = delete;
    ~PoolTimer();

    // Restarts the schedule from now. False once disposed. Negative values other than Infinite
    // throw std::invalid_argument.
    bool Change(Duration dueTime, Duration period);
    void Dispose();

private:
    std::shared_ptr<Detail::TimerState> state;
};

}  // namespace Engine
