#include "engine/tasks/Delay.h"

#include "engine/tasks/TaskScheduler.h"

namespace Engine {

namespace Detail {

namespace {
// Frame deltas are floats; a microsecond of slack keeps a delay that should end on a frame from
// slipping to the next one by rounding.
constexpr double DueSlack = 1e-6;
}  // namespace

DelayWait::DelayWait(double seconds_, Clock clock_, CancellationToken token_)
    : ScheduledWait(std::move(token_), WaitPhase::Continuations), seconds(seconds_), clock(clock_) {}

void DelayWait::Begin(TaskScheduler& owner) { due = Now(owner) + seconds; }

bool DelayWait::IsDue(TaskScheduler& owner) { return Now(owner) + DueSlack >= due; }

double DelayWait::Now(const TaskScheduler& owner) const {
    return clock == Clock::Scaled ? owner.ScaledTime() : owner.UnscaledTime();
}

}  // namespace Detail

Detail::DelayWait Delay(double seconds, CancellationToken token) {
    return Detail::DelayWait(seconds, Detail::DelayWait::Clock::Scaled, std::move(token));
}

Detail::DelayWait DelayUnscaled(double seconds, CancellationToken token) {
    return Detail::DelayWait(seconds, Detail::DelayWait::Clock::Unscaled, std::move(token));
}

}  // namespace Engine
