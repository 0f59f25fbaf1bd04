#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Velmora::BlockGame {

// Writes the save file off the main thread: one worker runs the queued writes one after
// another, in the order they were queued, so a later save never lands before an earlier one.
// Each write's outcome goes to its report, on the worker. The worker never waits for the main
// thread; the main thread waits for the worker only with a bound (at quit and on shutdown).
class SaveWriter {
public:
    // Throws (any std::exception) when the write fails.
    using Write = std::function<void()>;
    // error is empty when the write succeeded.
    using Report = std::function<void(const std::string& error)>;

    // How long shutdown waits for queued writes before it leaves the worker to finish alone.
    static constexpr std::chrono::milliseconds ShutdownWait{5000};

    SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    // Waits up to ShutdownWait for the queued writes (not at all after FinishWithin gave up),
    // then stops the worker, leaving it to finish alone when it is still writing.
    ~SaveWriter();

    // Main thread. The worker starts with the first write.
    void Enqueue(Write write, Report report);
    // True once nothing is queued or running; false when the bound passed first.
    bool WaitUntilIdle(std::chrono::milliseconds bound);
    // The last wait, at quit: like WaitUntilIdle, but when the bound passes the writes are given
    // up, so shutdown does not wait for them a second time.
    bool FinishWithin(std::chrono::milliseconds bound);

private:
    struct Job {
        Write write;
        Report report;
    };
    // Shared with the worker, which may outlive this writer when a write hangs at shutdown.
    struct Queue {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<Job> jobs;
        bool running = false;
        bool stopping = false;
    };

    static void Run(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::thread worker;
    bool givenUp = false;
};

}  // namespace Velmora::BlockGame
