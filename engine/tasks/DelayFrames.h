#pragma once

#include <cstdint>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/ScheduledWait.h"

namespace Engine {

namespace Detail {

// Waits a number of frames, counted from the frame in which the wait starts.
class FrameWait final : public ScheduledWait {
public:
    FrameWait(int64_t frames, CancellationToken token);

private:
    bool ReadyAtOnce() override { return frames <= 0; }
    void Begin(TaskScheduler& scheduler) override;
    bool IsDue(TaskScheduler& scheduler) override;

    int64_t frames;
    int64_t dueFrame = 0;
};

}  // namespace Detail

// co_await DelayFrames(n): resumes in the continuation phase n frames later (a wait started in
// frame F resumes in frame F + n). Zero or less goes on at once.
Detail::FrameWait DelayFrames(int64_t frames, CancellationToken token = {});
// co_await NextFrame(): DelayFrames(1).
Detail::FrameWait NextFrame(CancellationToken token = {});

}  // namespace Engine
