#include "engine/threads/ThreadPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/threads/WorkerThread.h"

namespace Engine {

ThreadPool::ThreadPool(int workerCount, std::string name_) : name(std::move(name_)) {
    if (workerCount < 1) throw std::invalid_argument("ThreadPool: needs at least one worker");
    workers.reserve(static_cast<std::size_t>(workerCount));
    for (int i = 0; i < workerCount; ++i) {
        workers.emplace_back([this, i] {
            NameCurrentThread(name + std::to_string(i));
            RunWorker();
        });
    }
}

ThreadPool::~ThreadPool() { Shutdown(); }

bool ThreadPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        if (!stopping) {
            queue.push_back(std::move(work));
            wake.notify_one();
            return true;
        }
    }
    Log::Warning("[Engine] Work for the thread pool \"{}\" was refused: it is shutting down", name);
    return false;
}

void ThreadPool::Shutdown() {
    std::lock_guard joining(joinMutex);
    const auto self = std::this_thread::get_id();
    if (std::any_of(workers.begin(), workers.end(), [&](const std::thread& worker) { return worker.get_id() == self; })) {
        throw std::logic_error("ThreadPool::Shutdown: called from one of the pool's own workers");
    }
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers) {
        if (worker.joinable()) worker.join();
    }
}

void ThreadPool::RunWorker() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;
            work = std::move(queue.front());
            queue.pop_front();
        }
        RunGuarded("A thread-pool task", work);
    }
}

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 8u)), "SharedPool");
    return pool;
}

}  // namespace Engine
