#include "foundation/time/Stopwatch.h"

#include <algorithm>
#include <limits>

namespace Velmora::Core {

void Stopwatch::Start() {
    std::lock_guard lock(mutex);
    if (running) return;
    startedAt = Clock::now();
    running = true;
}

void Stopwatch::Stop() {
    std::lock_guard lock(mutex);
    if (!running) return;
    accumulated += Clock::now() - startedAt;
    running = false;
}

void Stopwatch::Restart() {
    std::lock_guard lock(mutex);
    accumulated = {};
    startedAt = Clock::now();
    running = true;
}

void Stopwatch::Reset() {
    std::lock_guard lock(mutex);
    accumulated = {};
    running = false;
}

bool Stopwatch::IsRunning() const {
    std::lock_guard lock(mutex);
    return running;
}

std::chrono::nanoseconds Stopwatch::Elapsed() const {
    std::lock_guard lock(mutex);
    const Clock::duration total = running ? accumulated + (Clock::now() - startedAt) : accumulated;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(total);
}

int32_t Stopwatch::ElapsedMilliseconds() const {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
    return static_cast<int32_t>(std::min<int64_t>(milliseconds, std::numeric_limits<int32_t>::max()));
}

}  // namespace Velmora::Core
