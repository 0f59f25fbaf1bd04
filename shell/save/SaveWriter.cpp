#include "shell/save/SaveWriter.h"


#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/threads/WorkerThread.h"

namespace Velmora::BlockGame {

SaveWriter::SaveWriter() = default;

SaveWriter::~SaveWriter() {
    // After the quit gave the writes up there is no second wait, only a look.
    const bool idle = WaitUntilIdle(givenUp ? std::chrono::milliseconds(0) : ShutdownWait);
    {
        std::lock_guard lock(queue->mutex);
        queue->stopping = true;
    }
    queue->changed.notify_all();
    if (!worker.joinable()) return;
    if (idle) {
        worker.join();
    } else {
        // The worker owns what it writes; the temporary-file write leaves the old file whole
        // if the process ends first, and the next start removes its temporary file.
        if (!givenUp) Engine::Log::Error("[Save Controller]: A save write is still running at shutdown; it is left to finish");
        worker.detach();
    }
}

void SaveWriter::Enqueue(Write write, Report report) {
    {
        std::lock_guard lock(queue->mutex);
        queue->jobs.push_back({std::move(write), std::move(report)});
    }
    queue->changed.notify_all();
    if (!worker.joinable()) worker = Engine::StartWorkerThread("save writer", [queue = queue] { Run(queue); });
}

bool SaveWriter::WaitUntilIdle(std::chrono::milliseconds bound) {
    std::unique_lock lock(queue->mutex);
    return queue->changed.wait_for(lock, bound, [&] { return queue->jobs.empty() && !queue->running; });
}

bool SaveWriter::FinishWithin(std::chrono::milliseconds bound) {
    givenUp = !WaitUntilIdle(bound);
    return !givenUp;
}

void SaveWriter::Run(const std::shared_ptr<Queue>& queue) {
    std::unique_lock lock(queue->mutex);
    for (;;) {
        queue->changed.wait(lock, [&] { return queue->stopping || !queue->jobs.empty(); });
        if (queue->jobs.empty()) return;
        Job job = std::move(queue->jobs.front());
        queue->jobs.pop_front();
        queue->running = true;
        lock.unlock();
        std::string error;
        Engine::Guarded(job.write, [&](std::string_view what) { error = what.empty() ? "unknown error" : what; });
        Engine::RunGuarded("Reporting a save write", [&] { job.report(error); });
        job = {};
        lock.lock();
        queue->running = false;
        queue->changed.notify_all();
    }
}

}  // namespace Velmora::BlockGame
