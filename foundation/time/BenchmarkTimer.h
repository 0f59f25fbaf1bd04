#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/time/Stopwatch.h"

namespace Velmora::Core {

// Process-wide named stopwatches (any thread). Operations on a name without a stopwatch do
// nothing; its elapsed time reads -1.
class BenchmarkTimer {
public:
    // Makes the stopwatch when missing (concurrent callers share the one stored), restarts it
    // from zero and returns it.
    static std::shared_ptr<Stopwatch> StartTimer(const std::string& timerName);
    // Runs on without resetting.
    static void ResumeTimer(const std::string& timerName);
    static void PauseTimer(const std::string& timerName);
    static void StopTimer(const std::string& timerName);
    static void RemoveTimer(const std::string& timerName);
    // Truncated to whole milliseconds, saturating at INT32_MAX.
    static int32_t GetElapsedMilliseconds(const std::string& timerName);

private:
    static std::shared_ptr<Stopwatch> Find(const std::string& timerName);
};

}  // namespace Velmora::Core
