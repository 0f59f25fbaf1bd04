#include "engine/tasks/DelayFrames.h"

#include "engine/tasks/TaskScheduler.h"

namespace Engine {

namespace Detail {

FrameWait::FrameWait(int64_t frames_, CancellationToken token_)
    : ScheduledWait(std::move(token_), WaitPhase::Continuations), frames(frames_) {}

void FrameWait::Begin(TaskScheduler& owner) { dueFrame = owner.FrameCount() + frames; }

bool FrameWait::IsDue(TaskScheduler& owner) { return owner.FrameCount() >= dueFrame; }

}  // namespace Detail

Detail::FrameWait DelayFrames(int64_t frames, CancellationToken token) { return Detail::FrameWait(frames, std::move(token)); }

Detail::FrameWait NextFrame(CancellationToken token) { return Detail::FrameWait(1, std::move(token)); }

}  // namespace Engine
