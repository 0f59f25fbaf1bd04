#include "engine/threads/MainThreadQueue.h"

#include <exception>

#include "engine/log/Log.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex);
            if (queue.empty()) return;
            work = std::move(queue.front());
            queue.pop_front();
        }
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("[Engine] Main-thread work failed: {}", error.what());
        } catch (...) {
            Log::Error("[Engine] Main-thread work failed with an unknown exception");
        }
    }
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return queue.empty();
}

}  // namespace Engine
