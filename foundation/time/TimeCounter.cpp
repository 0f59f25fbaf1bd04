#include "foundation/time/TimeCounter.h"

#include "engine/time/Time.h"
#include "foundation/threading/ApplicationEvents.h"

namespace Velmora::Core {

TimeCounter::~TimeCounter() {
    // A counter that goes away while counting must not be called by the next frame.
    if (isCounterActive) StopCounter();
}

void TimeCounter::Setup(const TimerCounterData& data) {
    maxAttempts = data.MaxAttempts;
    initialDuration = data.InitialDuration;
    ResetCounter();
}

void TimeCounter::ResetCounter() {
    remainingAttempts = maxAttempts;
    remainingDuration = initialDuration;
}

void TimeCounter::ResetEvents() {
    onCountingFinished = nullptr;
    onMaxAttemptReached = nullptr;
}

void TimeCounter::StartCounter() {
    if (ApplicationEvents* events = ApplicationEvents::Instance()) events->Updated.Subscribe(this, &TimeCounter::Step);
    isCounterActive = true;
}

void TimeCounter::StopCounter() {
    if (!ApplicationEvents::IsQuitting()) {
        if (ApplicationEvents* events = ApplicationEvents::Instance()) events->Updated.Unsubscribe(this, &TimeCounter::Step);
    }
    isCounterActive = false;
}

void TimeCounter::Step() {
    if (!isCounterActive) return;
    remainingDuration -= Engine::Time::DeltaTime();
    if (remainingDuration <= 0.0f && onCountingFinished) onCountingFinished();
}

void TimeCounter::Retry() {
    remainingAttempts -= 1;
    if (remainingAttempts > 0) {
        StartCounter();
        return;
    }
    StopCounter();
    if (onMaxAttemptReached) onMaxAttemptReached();
}

}  // namespace Velmora::Core
