#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

// A counting semaphore that is waited for without blocking a thread: WaitAsync gives a task
// that completes once a slot is held. Waiters are served first come, first served. Any thread
// may wait and release; the tasks complete on the main thread like every task.
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int32_t initialCount) : available(initialCount) {}
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    // Takes a free slot at once, or false.
    bool TryWait();
    Task<void> WaitAsync();
    // Hands the slot to the longest waiter, or frees it.
    void Release();

    int32_t CurrentCount() const;

private:
    mutable std::mutex mutex;
    int32_t available;
    std::deque<TaskCompletionSource<void>> waiters;
};

}  // namespace Engine
