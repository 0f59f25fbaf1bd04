#include "engine/tasks/AsyncSemaphore.h"

namespace Engine {

bool AsyncSemaphore::TryWait() {
    std::lock_guard lock(mutex);
    if (available <= 0) return false;
    --available;
    return true;
}

Task<void> AsyncSemaphore::WaitAsync() {
    TaskCompletionSource<void> source;
    {
        std::lock_guard lock(mutex);
        if (available > 0) {
            --available;
            source.TrySetResult();
            return source.GetTask();
        }
        waiters.push_back(source);
    }
    return source.GetTask();
}

void AsyncSemaphore::Release() {
    TaskCompletionSource<void> next;
    {
        std::lock_guard lock(mutex);
        if (waiters.empty()) {
            ++available;
            return;
        }
        next = std::move(waiters.front());
        waiters.pop_front();
    }
    // Completed outside the lock: its awaiter may wait or release again at once.
    next.TrySetResult();
}

int32_t AsyncSemaphore::CurrentCount() const {
    std::lock_guard lock(mutex);
    return available;
}

}  // namespace Engine
