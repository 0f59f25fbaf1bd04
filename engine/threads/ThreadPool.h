#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// A fixed set of worker threads running posted work in posting order. Any thread may post. Work
// that throws is logged and the worker goes on. Shutdown (also on destruction) stops taking work,
// runs what is already queued and joins the workers. Work on the pool touches no engine object.
class ThreadPool {
public:
    explicit ThreadPool(int workerCount, std::string name = "Pool");
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

    // False, with a warning, once the pool is shutting down.
    [[nodiscard]] bool Post(std::function<void()> work);
    // Idempotent. Throws std::logic_error when called from one of the pool's own workers.
    void Shutdown();
    int WorkerCount() const { return static_cast<int>(workers.size()); }

    // The process-wide pool (2 to 8 workers, by the machine), shut down at exit.
    static ThreadPool& Shared();

private:
    void RunWorker();

    std::string name;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::mutex joinMutex;
    std::vector<std::thread> workers;
};

}  // namespace Engine
