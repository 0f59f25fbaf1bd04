#pragma once

#include <atomic>
#include <exception>
#include <memory>

#include "engine/tasks/TaskCore.h"
#include "engine/tasks/TaskInbox.h"

namespace Engine::Detail {

// The state of a task that no coroutine runs: completion sources, pool work, when-any and
// when-all. It is shared (reference counted) by its producers, its handles and its awaiters, and
// may be completed from any thread: the first completer wins, and the outcome is published on the
// main thread of the runtime that was current when the state was made. When the last producer
// goes without completing it, it ends as Cancelled, so nobody waits on it for ever.
class SharedTaskCore : public TaskCore {
public:
    void Retain() noexcept override { refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept override;
    void Drop() noexcept override { Release(); }
    void Forget() noexcept override { Release(); }
    void OnAwaitersDone() noexcept override { Release(); }
    void OnHandedOver() noexcept override;

    // True for the first caller only; that caller then stores its value and calls Complete.
    bool Claim() noexcept { return !claimed.exchange(true, std::memory_order_acq_rel); }
    // Any thread, after a successful Claim.
    void Complete(TaskStatus outcome, std::exception_ptr fault) noexcept;
    // Completes the state on this thread at once: only for a state nobody else knows yet.
    void CompleteUnshared(TaskStatus outcome, std::exception_ptr fault) noexcept;

    void AddProducer() noexcept { producers.fetch_add(1, std::memory_order_relaxed); }
    void RemoveProducer() noexcept;

protected:
    SharedTaskCore();
    ~SharedTaskCore() override = default;

private:
    void OnAwaiterAdded() override;

    std::atomic<int> refs{0};
    std::atomic<int> producers{0};
    std::atomic<bool> claimed{false};
    std::shared_ptr<TaskInbox> link;
};

}  // namespace Engine::Detail
