#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/CoroutineCore.h"
#include "engine/tasks/TaskCancelledException.h"
#include "engine/tasks/TaskContinuation.h"
#include "engine/tasks/TaskCore.h"
#include "engine/tasks/ValueSlot.h"

namespace Engine::Detail {

// Awaits another task. It lives in the awaiting coroutine's frame and registers itself with the
// awaited task, so awaiting allocates nothing. MoveResult hands the result out by value (the
// awaited task was a temporary); otherwise by reference into the task that is still held.
template <class T, bool MoveResult>
class TaskAwaiter final : public TaskContinuation {
public:
    TaskAwaiter(TaskCore* core_, ValueSlot<T>* slot_) : core(core_), slot(slot_) {
        if (core == nullptr) throw std::logic_error("Task: awaiting an empty task");
    }
    ~TaskAwaiter() {
        Withdraw();
        if (retained) core->Release();
    }

    bool IsReady() const noexcept { return core->IsCompleted(); }

    bool Suspend(CoroutineCore& awaiting) {
        core->AddAwaiter(*this);
        core->Retain();
        retained = true;
        waiter = &awaiting;
        return true;
    }

    decltype(auto) Resume() {
        // A null core means the awaited task was destroyed before it finished.
        if (core == nullptr) throw TaskCancelledException();
        core->ThrowUnlessSucceeded();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (MoveResult) {
            return T(std::move(slot->Get()));
        } else {
            return static_cast<T&>(slot->Get());
        }
    }

    void OnTaskEnded(TaskCore* source) override {
        if (source == nullptr) {
            core = nullptr;
            retained = false;
        }
        waiter->ResumeFrame();
    }

    void Retire() override { waiter->Retire(); }

private:
    TaskCore* core;
    ValueSlot<T>* slot;
    CoroutineCore* waiter = nullptr;
    bool retained = false;
};

}  // namespace Engine::Detail
