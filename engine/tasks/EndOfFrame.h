#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/ScheduledWait.h"

namespace Engine {

namespace Detail {

// Waits for the end-of-frame phase (after the late updates, before destroys and drawing).
class EndOfFrameWait final : public ScheduledWait {
public:
    explicit EndOfFrameWait(CancellationToken token_) : ScheduledWait(std::move(token_), WaitPhase::EndOfFrame) {}

private:
    bool ReadyAtOnce() override { return false; }
    void Begin(TaskScheduler&) override {}
    bool IsDue(TaskScheduler&) override { return true; }
};

}  // namespace Detail

// co_await EndOfFrame(): resumes in this frame's end-of-frame phase, or the next frame's when
// started during that phase or between frames.
inline Detail::EndOfFrameWait EndOfFrame(CancellationToken token = {}) { return Detail::EndOfFrameWait(std::move(token)); }

}  // namespace Engine
