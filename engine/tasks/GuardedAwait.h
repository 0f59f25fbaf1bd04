#pragma once

#include <concepts>
#include <coroutine>

#include "engine/tasks/CoroutineCore.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine::Detail {

// What the engine's waits provide: IsReady (no suspension needed), Suspend (register; false to
// go on at once) and Resume (the result, or throw).
template <class A>
concept EngineAwaiter = requires(A& awaiter, CoroutineCore& waiter) {
    { awaiter.IsReady() } -> std::convertible_to<bool>;
    { awaiter.Suspend(waiter) } -> std::convertible_to<bool>;
    awaiter.Resume();
};

// Wraps every wait of a task: a task asked to stop fails its next wait with a cancellation
// instead of suspending, and a wait parked on the main thread marks the task as suspended (such
// a task can be destroyed at once). Inner is the engine awaiter, or a reference to it when the
// awaited expression is one.
template <class Inner>
struct GuardedAwait {
    Inner inner;
    CoroutineCore& waiter;

    bool await_ready() { return waiter.StopRequested() || inner.IsReady(); }

    bool await_suspend(std::coroutine_handle<>) {
        const bool onMainThread = TaskScheduler::IsMainThread();
        if (onMainThread) waiter.SetSuspended(true);
        bool suspends = false;
        try {
            suspends = inner.Suspend(waiter);
        } catch (...) {
            if (onMainThread) waiter.SetSuspended(false);
            throw;
        }
        // Once suspended off the main thread the coroutine may already run elsewhere: touch nothing.
        if (!suspends && onMainThread) waiter.SetSuspended(false);
        return suspends;
    }

    decltype(auto) await_resume() {
        waiter.SetSuspended(false);
        if (waiter.StopRequested()) throw TaskCancelledException();
        return inner.Resume();
    }
};

}  // namespace Engine::Detail
