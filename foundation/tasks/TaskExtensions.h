#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tasks/WhenAny.h"
#include "foundation/tasks/TimeoutException.h"

namespace Velmora::Core {

// Time limits and frame-stepped waits for the engine's tasks. Main thread (engine tasks resume
// there), with limits counted in unscaled time so that a paused game does not stretch them.
class TaskExtensions {
public:
    using TimeSpan = std::chrono::duration<double>;

    // The task's outcome when it ends within the limit; otherwise TimeoutException with
    // "The operation has timed out. " + errorMsg. A task that outlasts the limit runs on and its
    // outcome is ignored.
    template <class T>
    static Engine::Task<T> TimeoutAfter(Engine::Task<T> task, TimeSpan timeout, std::string errorMsg = "") {
        Engine::CancellationTokenSource delaySource;
        Engine::Task<void> delay = Delay(timeout.count(), delaySource.Token());
        const std::size_t first = co_await Engine::WhenAny(task, delay);
        if (first == 1) {
            task.Forget();
            throw TimeoutException(errorMsg);
        }
        delaySource.Cancel();
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            co_return co_await std::move(task);
        }
    }

    // A wait that ends once the task has ended in any way.
    template <class T>
    static auto WaitFor(const Engine::Task<T>& task) {
        return Engine::WaitUntil([&task] { return task.IsCompleted(); });
    }

    // A routine body for Engine::StartRoutine that waits for the task and then raises its error,
    // if it failed, inside the routine.
    template <class T>
    static std::function<Engine::Task<void>()> AsRoutine(Engine::Task<T> task) {
        auto shared = std::make_shared<Engine::Task<T>>(std::move(task));
        return [shared]() -> Engine::Task<void> {
            co_await WaitFor(*shared);
            shared->Result();
        };
    }

private:
    static Engine::Task<void> Delay(double seconds, Engine::CancellationToken token) {
        co_await Engine::DelayUnscaled(seconds, std::move(token));
    }
};

}  // namespace Velmora::Core
