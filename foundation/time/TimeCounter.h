#pragma once

#include <cstdint>
#include <functional>

#include "foundation/time/TimerCounterData.h"

namespace Velmora::Core {

// A per-frame countdown in scaled seconds with a number of attempts. While active it calls the
// finished callback every frame in which the remaining duration is zero or less; Retry spends
// an attempt and, with none left, stops and reports it. Main thread.
class TimeCounter {
public:
    TimeCounter() = default;
    TimeCounter(const TimeCounter&) = delete;
    TimeCounter& operator=(const TimeCounter&) = delete;
    virtual ~TimeCounter();

    virtual void Setup(const TimerCounterData& data);
    virtual void ResetCounter();
    virtual void Retry();

    // Each replaces the one stored callback.
    void RegisterOnCountingFinished(std::function<void()> callback) { onCountingFinished = std::move(callback); }
    void RegisterOnMaxAttemptReached(std::function<void()> callback) { onMaxAttemptReached = std::move(callback); }
    void ResetEvents();
    // The counter holds one per-frame subscription however often it is started, so a retry
    // never makes it count twice as fast.
    void StartCounter();
    void StopCounter();

    float RemainingDuration() const { return remainingDuration; }
    int32_t RemainingAttempts() const { return remainingAttempts; }
    int32_t MaxAttempts() const { return maxAttempts; }
    float InitialDuration() const { return initialDuration; }
    bool IsCounterActive() const { return isCounterActive; }

private:
    void Step();

    float remainingDuration = 0.0f;
    int32_t remainingAttempts = 0;
    int32_t maxAttempts = 0;
    float initialDuration = 0.0f;
    std::function<void()> onCountingFinished;
    std::function<void()> onMaxAttemptReached;
    bool isCounterActive = false;
};

}  // namespace Velmora::Core
