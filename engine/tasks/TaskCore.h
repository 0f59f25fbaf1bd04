#pragma once

#include <atomic>
#include <exception>

#include "engine/tasks/ContinuationSet.h"
#include "engine/tasks/TaskStatus.h"

namespace Engine::Detail {

// The state every task shares, whether a coroutine runs it or a completion source completes it:
// status, fault and the continuations waiting for it. The outcome is recorded first and published
// on the main thread (status and fault become visible together, awaiters are scheduled), so what
// a caller polls changes on the main thread only. A fault that is never read (Result, Exception,
// an await, a when-all) is reported as unobserved when the state goes away.
class TaskCore {
public:
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;

    TaskStatus Status() const noexcept { return status.load(std::memory_order_acquire); }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Running; }
    // The fault of a faulted task (null otherwise); asking counts as observing it.
    std::exception_ptr ObserveFault() noexcept;
    // Throws what an unsuccessful task ended with (TaskCancelledException or its fault).
    void ThrowUnlessSucceeded();

    // Main thread, unfinished tasks only: the continuation runs in the scheduler's continuation
    // pass after this task ends. Throws std::logic_error without a running engine.
    void AddAwaiter(TaskContinuation& awaiter);
    bool HasAwaiters() const { return !awaiters.Empty(); }
    // Scheduler side: awaiters are taken one at a time, so one that goes away while others run
    // has already left the set.
    TaskContinuation* TakeAwaiter() { return awaiters.TakeFirst(); }

    // Main thread: makes the recorded outcome visible and hands the awaiters to the scheduler.
    void Publish() noexcept;
    // The main thread is done with a published outcome (its awaiters have run): it lets go of
    // what it held for them. The task may be gone when this returns.
    virtual void OnAwaitersDone() noexcept = 0;
    // A Publish handed over by another thread has reached the main thread.
    virtual void OnHandedOver() noexcept = 0;

    // True while the task's own code is executing (neither suspended nor finished).
    virtual bool IsExecuting() const noexcept { return false; }
    // References held by handles, awaiters and the scheduler; a coroutine's frame is owned by its
    // handle instead, so for it these do nothing.
    virtual void Retain() noexcept {}
    virtual void Release() noexcept {}
    // The handle let go of the task: Drop stops unfinished work, Forget lets it run on.
    virtual void Drop() noexcept = 0;
    virtual void Forget() noexcept = 0;

protected:
    TaskCore() = default;
    virtual ~TaskCore();

    // Records how the task ended; Publish (or PublishHere) makes it visible.
    void RecordOutcome(TaskStatus outcome, std::exception_ptr fault) noexcept;
    // Makes the outcome visible on this thread without touching the awaiters: used where no
    // runtime is left to hand it to.
    void PublishHere() noexcept;
    // Hands the awaiters to the scheduler, which resumes them with a cancellation (or, while the
    // runtime ends, retires them).
    void OrphanAwaiters() noexcept;
    virtual void OnAwaiterAdded() {}

private:
    std::atomic<TaskStatus> status{TaskStatus::Running};
    TaskStatus recorded = TaskStatus::Running;
    std::exception_ptr fault;
    std::atomic<bool> observed{false};
    ContinuationSet awaiters;
};

}  // namespace Engine::Detail
