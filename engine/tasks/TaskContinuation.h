#pragma once

namespace Engine::Detail {

class ContinuationSet;
class TaskCore;

// Something waiting for a task to end: an awaiting coroutine, a when-any or when-all, a routine's
// bookkeeping. It sits in at most one set at a time and leaves it when it is destroyed, so a set
// never holds a waiter that is gone. Main thread.
class TaskContinuation {
public:
    TaskContinuation() = default;
    TaskContinuation(const TaskContinuation&) = delete;
    TaskContinuation& operator=(const TaskContinuation&) = delete;

    // The awaited task ended; source is null when it was destroyed before it could finish.
    virtual void OnTaskEnded(TaskCore* source) = 0;
    // The runtime is ending: this continuation will never run.
    virtual void Retire() = 0;

    // Leaves the set it is in, if any.
    void Withdraw();

protected:
    ~TaskContinuation() { Withdraw(); }

private:
    friend class ContinuationSet;
    ContinuationSet* set = nullptr;
};

}  // namespace Engine::Detail
