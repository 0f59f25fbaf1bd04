#include "engine/threads/MainThreadQueue.h"

#include "engine/log/RunGuarded.h"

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
        RunGuarded("Main-thread work", work);
    }
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return queue.empty();
}

}  // namespace Engine
