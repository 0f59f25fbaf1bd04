#pragma once

#include <functional>

#include "engine/tasks/Task.h"

namespace Velmora::Core {

// Hands work to the main thread, the only thread that may touch engine objects.
class IThreadDispatcher {
public:
    virtual ~IThreadDispatcher() = default;

    // The calling thread is the recorded main thread.
    virtual bool IsMainThread() const = 0;
    // A main thread has been recorded.
    virtual bool IsMainThreadKnown() const = 0;
    // Runs the action on the main thread: at once when the caller is the main thread and
    // runImmediately is true (what it throws reaches the caller), else in a later drain.
    virtual void Invoke(std::function<void()> action, bool runImmediately = true) = 0;
    // Runs the action on the main thread and returns after it has run; what it threw is thrown
    // here. On the main thread it runs at once.
    virtual void InvokeAndWait(std::function<void()> action) = 0;
    // Runs the action on the main thread; the task completes after it has run, faulted with
    // what it threw. On the main thread the action runs at once (what it throws reaches the
    // caller) and the task is already complete.
    virtual Engine::Task<void> InvokeAsync(std::function<void()> action) = 0;
};

}  // namespace Velmora::Core
