#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

namespace Velmora::Core {

// A monotonic, high-resolution stopwatch that may be read and driven from any thread.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Restart();
    void Reset();
    bool IsRunning() const;
    std::chrono::nanoseconds Elapsed() const;
    // Whole milliseconds, truncated, saturating at INT32_MAX (24.8 days).
    int32_t ElapsedMilliseconds() const;

private:
    using Clock = std::chrono::steady_clock;

    mutable std::mutex mutex;
    Clock::duration accumulated{};
    Clock::time_point startedAt{};
    bool running = false;
};

}  // namespace Velmora::Core
