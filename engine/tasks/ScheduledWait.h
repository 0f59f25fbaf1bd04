#pragma once

#include <exception>

#include "engine/tasks/CancellationToken.h"

namespace Engine {
class TaskScheduler;
}

namespace Engine::Detail {

class CoroutineCore;

enum class WaitPhase : unsigned char {
    Continuations,
    EndOfFrame,
};

// Base of the waits that the scheduler checks once per frame: delays, frame counts, predicates,
// end of frame. The wait object lives in the awaiting coroutine's frame and the scheduler keeps
// only a pointer to it, so waiting allocates nothing. A cancelled token ends the wait with
// TaskCancelledException; so does a wait begun while the runtime is ending.
class ScheduledWait {
public:
    ScheduledWait(const ScheduledWait&) = delete;
    ScheduledWait& operator=(const ScheduledWait&) = delete;
    // A wait may be moved (kept in a variable, passed on) until it is awaited.
    ScheduledWait(ScheduledWait&& other) noexcept : token(std::move(other.token)), phase(other.phase) {}

    // The awaiter protocol used by the task promise.
    bool IsReady();
    bool Suspend(CoroutineCore& waiter);
    void Resume();

    // Scheduler side. Check says whether the waiter should resume now (due, cancelled, or its
    // check threw); Wake resumes it once the scheduler has let go of it.
    bool Check(TaskScheduler& scheduler) noexcept;
    void Wake();
    void Retire() noexcept;

protected:
    ScheduledWait(CancellationToken token_, WaitPhase phase_) : token(std::move(token_)), phase(phase_) {}
    ~ScheduledWait();

    // Whether the wait is over before it starts (a zero delay, a predicate already true).
    virtual bool ReadyAtOnce() = 0;
    // Called when the wait starts, to note the time or frame it counts from.
    virtual void Begin(TaskScheduler& scheduler) = 0;
    virtual bool IsDue(TaskScheduler& scheduler) = 0;

private:
    CancellationToken token;
    WaitPhase phase;
    CoroutineCore* waiter = nullptr;
    TaskScheduler* scheduler = nullptr;  // set while registered
    std::exception_ptr failure;
    bool cancelled = false;
};

}  // namespace Engine::Detail
