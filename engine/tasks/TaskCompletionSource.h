#pragma once

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskState.h"

namespace Engine {

// The producer side of a task that no coroutine runs: whoever holds it completes the task once,
// from any thread. Copies share one task. The outcome becomes visible, and the task's awaiters
// resume, on the main thread: at once when completed there, otherwise in the next continuation
// phase. When the last copy goes without completing the task, it ends as Cancelled rather than
// leave its awaiters waiting for ever.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state(new Detail::TaskState<T>()) {
        state->Retain();
        state->AddProducer();
    }
    TaskCompletionSource(const TaskCompletionSource& other) : state(other.state) {
        if (state != nullptr) {
            state->Retain();
            state->AddProducer();
        }
    }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~TaskCompletionSource() {
        if (state == nullptr) return;
        state->RemoveProducer();
        state->Release();
    }

    // A handle to the task; every call gives a new handle to the same task.
    Task<T> GetTask() const { return Detail::TaskAccess::Make<T>(Checked(), Checked().value); }

    template <class U>
        requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
    bool TrySetResult(U&& value) {
        if (!Checked().Claim()) return false;
        state->value.Emplace(std::forward<U>(value));
        state->Complete(TaskStatus::Succeeded, nullptr);
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (!Checked().Claim()) return false;
        state->Complete(TaskStatus::Succeeded, nullptr);
        return true;
    }
    bool TrySetException(std::exception_ptr fault) {
        if (!fault) throw std::invalid_argument("TaskCompletionSource::SetException: no exception given");
        if (!Checked().Claim()) return false;
        state->Complete(TaskStatus::Faulted, std::move(fault));
        return true;
    }
    bool TrySetCanceled() {
        if (!Checked().Claim()) return false;
        state->Complete(TaskStatus::Cancelled, std::make_exception_ptr(TaskCancelledException()));
        return true;
    }

    // The Set forms throw std::logic_error when the task was already completed.
    template <class U>
        requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
    void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value))) AlreadyCompleted();
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) AlreadyCompleted();
    }
    void SetException(std::exception_ptr fault) {
        if (!TrySetException(std::move(fault))) AlreadyCompleted();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) AlreadyCompleted();
    }

private:
    Detail::TaskState<T>& Checked() const {
        if (state == nullptr) throw std::logic_error("TaskCompletionSource: the source was moved from");
        return *state;
    }
    [[noreturn]] static void AlreadyCompleted() {
        throw std::logic_error("TaskCompletionSource: the task has already been completed");
    }

    Detail::TaskState<T>* state;
};

}  // namespace Engine
