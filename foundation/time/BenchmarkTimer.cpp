#include "foundation/time/BenchmarkTimer.h"

#include <map>
#include <mutex>

namespace Velmora::Core {

namespace {

struct Stopwatches {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Stopwatch>, std::less<>> idToStopwatchDictionary;
};

Stopwatches& Shared() {
    static Stopwatches stopwatches;
    return stopwatches;
}

}  // namespace

std::shared_ptr<Stopwatch> BenchmarkTimer::Find(const std::string& timerName) {
    Stopwatches& shared = Shared();
    std::lock_guard lock(shared.mutex);
    const auto found = shared.idToStopwatchDictionary.find(timerName);
    return found != shared.idToStopwatchDictionary.end() ? found->second : nullptr;
}

std::shared_ptr<Stopwatch> BenchmarkTimer::StartTimer(const std::string& timerName) {
    std::shared_ptr<Stopwatch> stopwatch;
    {
        Stopwatches& shared = Shared();
        std::lock_guard lock(shared.mutex);
        auto& slot = shared.idToStopwatchDictionary[timerName];
        if (!slot) slot = std::make_shared<Stopwatch>();
        stopwatch = slot;
    }
    stopwatch->Restart();
    return stopwatch;
}

void BenchmarkTimer::ResumeTimer(const std::string& timerName) {
    if (auto stopwatch = Find(timerName)) stopwatch->Start();
}

void BenchmarkTimer::PauseTimer(const std::string& timerName) {
    if (auto stopwatch = Find(timerName)) stopwatch->Stop();
}

void BenchmarkTimer::StopTimer(const std::string& timerName) { PauseTimer(timerName); }

void BenchmarkTimer::RemoveTimer(const std::string& timerName) {
    Stopwatches& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.idToStopwatchDictionary.erase(timerName);
}

int32_t BenchmarkTimer::GetElapsedMilliseconds(const std::string& timerName) {
    const auto stopwatch = Find(timerName);
    return stopwatch ? stopwatch->ElapsedMilliseconds() : -1;
}

}  // namespace Velmora::Core
