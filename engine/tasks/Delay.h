#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/ScheduledWait.h"

namespace Engine {

namespace Detail {

// Waits until a span of scaled or unscaled time has passed, checked in the continuation phase.
class DelayWait final : public ScheduledWait {
public:
    enum class Clock : unsigned char { Scaled, Unscaled };

    DelayWait(double seconds, Clock clock, CancellationToken token);

private:
    bool ReadyAtOnce() override { return seconds <= 0.0; }
    void Begin(TaskScheduler& scheduler) override;
    bool IsDue(TaskScheduler& scheduler) override;
    double Now(const TaskScheduler& scheduler) const;

    double seconds;
    Clock clock;
    double due = 0.0;
};

}  // namespace Detail

// co_await Delay(s): resumes once s seconds of scaled game time have passed (never while the
// time scale is 0). A duration of zero or less goes on at once.
Detail::DelayWait Delay(double seconds, CancellationToken token = {});
// The same in unscaled time, which the time scale does not stop.
Detail::DelayWait DelayUnscaled(double seconds, CancellationToken token = {});

}  // namespace Engine
