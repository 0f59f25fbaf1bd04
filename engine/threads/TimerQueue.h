#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Engine {
class ThreadPool;
}

namespace Engine::Detail {

// One pool timer. Its schedule is guarded by the queue's mutex; whether its callback runs is
// guarded by its own, which the pool job takes (so a job never needs the queue).
struct TimerState {
    using Clock = std::chrono::steady_clock;

    std::function<void()> callback;
    ThreadPool* pool = nullptr;
    // Queue side.
    std::optional<Clock::time_point> due;
    std::chrono::milliseconds period{0};
    // Callback side.
    std::mutex mutex;
    std::condition_variable idle;
    bool queued = false;
    bool running = false;
    bool disposed = false;
    std::thread::id callbackThread;
};

// The one thread that keeps time for every pool timer and posts due callbacks to their pools.
class TimerQueue {
public:
    static TimerQueue& Instance();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    ~TimerQueue();

    void Add(const std::shared_ptr<TimerState>& timer);
    // dueTime empty means never; a zero period means once.
    void Schedule(TimerState& timer, std::optional<std::chrono::milliseconds> dueTime, std::chrono::milliseconds period);
    void Remove(const TimerState& timer);

private:
    TimerQueue();
    void Run();
    static void Fire(const std::shared_ptr<TimerState>& timer);

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::shared_ptr<TimerState>> timers;
    bool stopping = false;
    std::thread thread;
};

}  // namespace Engine::Detail
