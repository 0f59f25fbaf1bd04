#include "engine/threads/PoolTimer.h"

#include <stdexcept>
#include <thread>

#include "engine/threads/TimerQueue.h"

namespace Engine {

namespace {

void CheckDuration(PoolTimer::Duration value) {
    if (value < PoolTimer::Duration::zero() && value != PoolTimer::Infinite) {
        throw std::invalid_argument("PoolTimer: a time must be zero or more, or Infinite");
    }
}

}  // namespace

PoolTimer::PoolTimer(std::function<void()> callback, Duration dueTime, Duration period, ThreadPool& pool)
    : state(std::make_shared<Detail::TimerState>()) {
    if (!callback) throw std::invalid_argument("PoolTimer: no callback given");
    state->callback = std::move(callback);
    state->pool = &pool;
    Detail::TimerQueue::Instance().Add(state);
    Change(dueTime, period);
}

PoolTimer::~PoolTimer() { Dispose(); }

bool PoolTimer::Change(Duration dueTime, Duration period) {
    CheckDuration(dueTime);
    CheckDuration(period);
    {
        std::lock_guard lock(state->mutex);
        if (state->disposed) return false;
    }
    const auto due = dueTime == Infinite ? std::nullopt : std::optional(dueTime);
    Detail::TimerQueue::Instance().Schedule(*state, due, period == Infinite ? Duration::zero() : period);
    return true;
}

void PoolTimer::Dispose() {
    bool first = false;
    {
        std::lock_guard lock(state->mutex);
        first = !state->disposed;
        state->disposed = true;
    }
    if (first) Detail::TimerQueue::Instance().Remove(*state);
    // Also when disposed before (by the callback itself): the owner must not go while it runs.
    std::unique_lock lock(state->mutex);
    if (state->callbackThread == std::this_thread::get_id()) return;
    state->idle.wait(lock, [this] { return !state->running; });
}

}  // namespace Engine
