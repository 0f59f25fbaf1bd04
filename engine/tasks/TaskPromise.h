#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/tasks/CoroutineCore.h"
#include "engine/tasks/GuardedAwait.h"
#include "engine/tasks/TaskAccess.h"
#include "engine/tasks/TaskAwaiter.h"
#include "engine/tasks/ValueSlot.h"

namespace Engine::Detail {

template <class T>
inline constexpr bool IsTask = false;
template <class T>
inline constexpr bool IsTask<Task<T>> = true;

// co_return for a task with a result, and for one without.
template <class T>
class TaskReturn {
public:
    template <class U = T>
    void return_value(U&& result) {
        value.Emplace(std::forward<U>(result));
    }
    ValueSlot<T> value;
};

template <>
class TaskReturn<void> {
public:
    void return_void() noexcept {}
    ValueSlot<void> value;
};

// The coroutine side of Task<T>: it starts eagerly (runs to its first wait inside the call),
// records what the body returned or threw, and accepts only the engine's waits and tasks as
// co_await operands.
template <class T>
class TaskPromise final : public CoroutineCore, public TaskReturn<T> {
public:
    Task<T> get_return_object() noexcept {
        AttachFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return TaskAccess::Make<T>(*this, this->value);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    auto final_suspend() noexcept {
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            // Finish may destroy the frame; nothing is touched after it.
            void await_suspend(std::coroutine_handle<TaskPromise> handle) noexcept {
                TaskPromise& promise = handle.promise();
                promise.Finish(std::move(promise.failure));
            }
            void await_resume() noexcept {}
        };
        return FinalAwaiter{};
    }

    void unhandled_exception() noexcept { failure = std::current_exception(); }

    template <class Operand>
    auto await_transform(Operand&& operand) {
        using Plain = std::remove_cvref_t<Operand>;
        if constexpr (IsTask<Plain>) {
            using Awaiter = TaskAwaiter<typename Plain::ValueType, std::is_rvalue_reference_v<Operand&&>>;
            return GuardedAwait<Awaiter>{Awaiter(TaskAccess::Core(operand), TaskAccess::Slot(operand)), *this};
        } else {
            static_assert(EngineAwaiter<Plain>, "a task can await only tasks and the engine's waits");
            return GuardedAwait<Plain&>{operand, *this};
        }
    }

private:
    std::exception_ptr failure;
};

}  // namespace Engine::Detail
