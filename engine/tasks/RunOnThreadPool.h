#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/threads/ThreadPool.h"

namespace Engine {

// Runs work on a pool thread and returns a task for its result, completed on the main thread
// (its awaiters resume in a continuation phase). Work that throws faults the task; work that
// throws TaskCancelledException, or whose token is already cancelled when a thread picks it up
// (it then does not run), cancels it. A pool that has shut down faults the task at once. The
// work must not touch engine objects.
template <class Work>
    requires std::invocable<Work&>
Task<std::invoke_result_t<Work&>> RunOnThreadPool(ThreadPool& pool, Work work, CancellationToken token = {}) {
    using Result = std::invoke_result_t<Work&>;
    TaskCompletionSource<Result> source;
    Task<Result> task = source.GetTask();
    // Shared, so that a move-only callable still fits the pool's copyable work type.
    auto shared = std::make_shared<Work>(std::move(work));
    const bool posted = pool.Post([source, shared, token]() mutable {
        if (token.IsCancellationRequested()) {
            source.TrySetCanceled();
            return;
        }
        try {
            if constexpr (std::is_void_v<Result>) {
                (*shared)();
                source.TrySetResult();
            } else {
                source.TrySetResult((*shared)());
            }
        } catch (const TaskCancelledException&) {
            source.TrySetCanceled();
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    if (!posted) {
        source.TrySetException(std::make_exception_ptr(std::runtime_error("RunOnThreadPool: the thread pool has shut down")));
    }
    return task;
}

// The same on the shared pool.
template <class Work>
    requires std::invocable<Work&>
Task<std::invoke_result_t<Work&>> RunOnThreadPool(Work work, CancellationToken token = {}) {
    return RunOnThreadPool(ThreadPool::Shared(), std::move(work), std::move(token));
}

}  // namespace Engine
