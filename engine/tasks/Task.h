#pragma once

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskAccess.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskCore.h"
#include "engine/tasks/TaskPromise.h"
#include "engine/tasks/TaskState.h"
#include "engine/tasks/TaskStatus.h"

namespace Engine {

// A unit of asynchronous work on the main thread, run by a coroutine (any function returning
// Task<T> that uses co_await or co_return) or completed by a TaskCompletionSource.
//  - It starts eagerly: the body runs inside the call up to its first wait, so a task that needs
//    no wait is complete when the call returns.
//  - Its status can be polled; it changes on the main thread only.
//  - Another task can co_await it: the awaiter resumes in the frame loop's continuation phase
//    after the task ends, or goes on at once when it has already ended. Awaiting a cancelled
//    task throws TaskCancelledException, awaiting a faulted one rethrows its fault.
//  - The handle owns the work. Destroying the handle (or assigning over it) stops a task that is
//    waiting: its frame is destroyed at once and it never resumes. To let a task run on without
//    a handle, call Forget(); a fault that nobody observed is then logged and raised by
//    TaskScheduler::UnobservedException instead of being lost.
template <class T = void>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task results are values");

public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() noexcept = default;
    Task(Task&& other) noexcept : core(std::exchange(other.core, nullptr)), slot(std::exchange(other.slot, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Task released(std::move(*this));
            core = std::exchange(other.core, nullptr);
            slot = std::exchange(other.slot, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (core != nullptr) core->Drop();
    }

    // False for a default-made or moved-from handle; the other members then throw logic_error.
    bool IsValid() const noexcept { return core != nullptr; }

    TaskStatus Status() const { return Checked().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

    // The result of a task that succeeded. Throws TaskCancelledException for a cancelled task,
    // rethrows the fault of a faulted one and throws logic_error while it runs.
    std::add_lvalue_reference_t<T> Result() const {
        Checked().ThrowUnlessSucceeded();
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            return slot->Get();
        }
    }
    // The fault of a faulted task, null otherwise; reading it counts as observing it.
    std::exception_ptr Exception() const { return Checked().ObserveFault(); }

    // Lets the task run on without this handle, which becomes empty.
    void Forget() noexcept {
        if (core != nullptr) std::exchange(core, nullptr)->Forget();
        slot = nullptr;
    }

    template <class U>
        requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
    static Task FromResult(U&& value) {
        auto* state = new Detail::TaskState<T>();
        state->value.Emplace(std::forward<U>(value));
        state->CompleteUnshared(TaskStatus::Succeeded, nullptr);
        return Task(*state, state->value);
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        auto* state = new Detail::TaskState<T>();
        state->CompleteUnshared(TaskStatus::Succeeded, nullptr);
        return Task(*state, state->value);
    }
    static Task FromException(std::exception_ptr fault) {
        if (!fault) throw std::invalid_argument("Task::FromException: no exception given");
        auto* state = new Detail::TaskState<T>();
        state->CompleteUnshared(TaskStatus::Faulted, std::move(fault));
        return Task(*state, state->value);
    }

private:
    friend struct Detail::TaskAccess;

    Task(Detail::TaskCore& core_, Detail::ValueSlot<T>& slot_) noexcept : core(&core_), slot(&slot_) { core->Retain(); }

    Detail::TaskCore& Checked() const {
        if (core == nullptr) throw std::logic_error("Task: the handle is empty");
        return *core;
    }

    Detail::TaskCore* core = nullptr;
    Detail::ValueSlot<T>* slot = nullptr;
};

}  // namespace Engine
