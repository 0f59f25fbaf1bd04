#pragma once

#include <atomic>
#include <coroutine>
#include <exception>

#include "engine/tasks/TaskCore.h"

namespace Engine::Detail {

// The state of a task run by a coroutine; it lives in the coroutine's frame, so a task allocates
// nothing but its frame. The frame belongs to the task's handle until the handle lets go:
// dropping the handle of a task suspended on the main thread destroys the frame at once (it never
// resumes, its awaiters see a cancellation); dropping it in any other state, or forgetting it,
// lets the task run on, and the frame goes when the task has finished and its outcome has been
// published. A task that is still executing when its handle is dropped stops at its next wait.
class CoroutineCore : public TaskCore {
public:
    void ResumeFrame() { frame.resume(); }
    bool StopRequested() const noexcept { return stopRequested.load(std::memory_order_acquire); }
    // Set by the waits of the main thread while the coroutine is parked in them.
    void SetSuspended(bool value) noexcept { suspended.store(value, std::memory_order_relaxed); }

    bool IsExecuting() const noexcept override;
    void Drop() noexcept override;
    void Forget() noexcept override;
    void OnAwaitersDone() noexcept override;
    void OnHandedOver() noexcept override { Publish(); }
    // The runtime is ending and the wait this coroutine is parked in was dropped: a forgotten
    // task is destroyed, a held one ends as Cancelled without running again.
    void Retire() noexcept;

protected:
    CoroutineCore() = default;
    ~CoroutineCore() override = default;

    void AttachFrame(std::coroutine_handle<> handle) noexcept { frame = handle; }
    // At the final suspension: failure is what escaped the body (null on success).
    void Finish(std::exception_ptr failure) noexcept;

private:
    static constexpr unsigned char OwnerGone = 1;
    static constexpr unsigned char MainDone = 2;

    // The frame goes when both its owner and the main thread are done with it; whoever is last
    // destroys it.
    void LetGo(unsigned char party) noexcept;

    std::coroutine_handle<> frame;
    std::atomic<unsigned char> lettingGo{0};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> suspended{false};
};

}  // namespace Engine::Detail
