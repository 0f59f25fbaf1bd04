#include "engine/threads/TimerQueue.h"

#include <algorithm>

#include "engine/log/RunGuarded.h"
#include "engine/threads/ThreadPool.h"
#include "engine/threads/WorkerThread.h"

namespace Engine::Detail {

TimerQueue& TimerQueue::Instance() {
    // The shared pool is made first so that it outlives this queue at exit.
    ThreadPool::Shared();
    static TimerQueue queue;
    return queue;
}

TimerQueue::TimerQueue() {
    thread = std::thread([this] {
        NameCurrentThread("PoolTimers");
        Run();
    });
}

TimerQueue::~TimerQueue() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void TimerQueue::Add(const std::shared_ptr<TimerState>& timer) {
    std::lock_guard lock(mutex);
    timers.push_back(timer);
}

void TimerQueue::Schedule(TimerState& timer, std::optional<std::chrono::milliseconds> dueTime, std::chrono::milliseconds period) {
    {
        std::lock_guard lock(mutex);
        timer.due = dueTime ? std::optional(TimerState::Clock::now() + *dueTime) : std::nullopt;
        timer.period = period;
    }
    wake.notify_all();
}

void TimerQueue::Remove(const TimerState& timer) {
    std::lock_guard lock(mutex);
    std::erase_if(timers, [&](const std::shared_ptr<TimerState>& entry) { return entry.get() == &timer; });
}

void TimerQueue::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const auto now = TimerState::Clock::now();
        std::optional<TimerState::Clock::time_point> next;
        for (const std::shared_ptr<TimerState>& timer : timers) {
            if (timer->due && *timer->due <= now) {
                Fire(timer);
                // Ticks missed while the machine was busy are dropped, not bunched up.
                if (timer->period.count() > 0) {
                    timer->due = std::max(*timer->due + timer->period, now + std::chrono::milliseconds(1));
                } else {
                    timer->due.reset();
                }
            }
            if (timer->due && (!next || *timer->due < *next)) next = timer->due;
        }
        if (next) {
            wake.wait_until(lock, *next);
        } else {
            wake.wait(lock);
        }
    }
}

void TimerQueue::Fire(const std::shared_ptr<TimerState>& timer) {
    {
        std::lock_guard state(timer->mutex);
        // A tick that comes while the last one is still queued or running is skipped.
        if (timer->disposed || timer->queued || timer->running) return;
        timer->queued = true;
    }
    const bool posted = timer->pool->Post([timer] {
        {
            std::lock_guard state(timer->mutex);
            timer->queued = false;
            if (timer->disposed) {
                timer->idle.notify_all();
                return;
            }
            timer->running = true;
            timer->callbackThread = std::this_thread::get_id();
        }
        RunGuarded("A pool timer callback", timer->callback);
        std::lock_guard state(timer->mutex);
        timer->running = false;
        timer->callbackThread = std::thread::id();
        timer->idle.notify_all();
    });
    if (!posted) {
        std::lock_guard state(timer->mutex);
        timer->queued = false;
    }
}

}  // namespace Engine::Detail
