#include "foundation/threading/ThreadDispatcherQueue.h"

#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/threading/ThreadDispatcherError.h"

namespace Velmora::Core::Internal {

namespace {

// The outcome of one queued action that somebody waits for. It is reported exactly once: when
// the action has run (with what it threw, if anything), or, when the queue drops the action
// unrun, as ThreadDispatcherError. Touched only by the thread that runs or drops the action.
class QueuedOutcome {
public:
    using Report = std::function<void(std::exception_ptr)>;

    explicit QueuedOutcome(Report report_) : report(std::move(report_)) {}
    QueuedOutcome(const QueuedOutcome&) = delete;
    QueuedOutcome& operator=(const QueuedOutcome&) = delete;
    ~QueuedOutcome() {
        if (!reported) report(std::make_exception_ptr(ThreadDispatcherError(ThreadDispatcherError::Stopped)));
    }

    // Ends the drain as any failing action does, with an error of its own: the exception the
    // action threw now belongs to the waiting caller, so the main thread lets go of it first.
    void Run(const std::function<void()>& action) {
        reported = true;
        std::exception_ptr failure;
        std::string description;
        try {
            action();
        } catch (const std::exception& error) {
            failure = std::current_exception();
            description = error.what();
        } catch (...) {
            failure = std::current_exception();
            description = "an exception of an unknown type";
        }
        if (!failure) {
            report(nullptr);
            return;
        }
        report(std::move(failure));
        throw std::runtime_error(description);
    }

private:
    Report report;
    bool reported = false;
};

}  // namespace

ThreadDispatcherQueue::ThreadDispatcherQueue(std::thread::id mainThread_) : mainThread(mainThread_) {}

bool ThreadDispatcherQueue::IsMainThread() const { return IsMainThreadKnown() && std::this_thread::get_id() == mainThread; }

bool ThreadDispatcherQueue::IsMainThreadKnown() const { return mainThread != std::thread::id{}; }

void ThreadDispatcherQueue::Invoke(std::function<void()> action, bool runImmediately) {
    if (runImmediately && IsMainThread()) {
        action();
        return;
    }
    Append(std::move(action));
}

void ThreadDispatcherQueue::InvokeAndWait(std::function<void()> action) {
    if (IsMainThread()) {
        action();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    auto outcome = std::make_shared<QueuedOutcome>([done](std::exception_ptr error) {
        if (error) {
            done->set_exception(error);
        } else {
            done->set_value();
        }
    });
    // The queue holds the only reference, so dropping the action unrun reports it at once.
    Append([action = std::move(action), outcome = std::move(outcome)] { outcome->Run(action); });
    finished.get();
}

Engine::Task<void> ThreadDispatcherQueue::InvokeAsync(std::function<void()> action) {
    if (IsMainThread()) {
        action();
        return Engine::Task<void>::Completed();
    }
    Engine::TaskCompletionSource<void> source;
    Engine::Task<void> task = source.GetTask();
    auto outcome = std::make_shared<QueuedOutcome>([source](std::exception_ptr error) mutable {
        if (error) {
            source.SetException(error);
        } else {
            source.SetResult();
        }
    });
    // The queue holds the only reference, so dropping the action unrun reports it at once.
    Append([action = std::move(action), outcome = std::move(outcome)] { outcome->Run(action); });
    return task;
}

void ThreadDispatcherQueue::DispatchActions() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex);
            if (actions.empty()) return;
            action = std::move(actions.front());
            actions.pop_front();
        }
        action();
    }
}

void ThreadDispatcherQueue::Close() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex);
        closed = true;
        dropped.swap(actions);
    }
    // Destroyed outside the lock: dropping a waited-for action wakes its caller.
}

void ThreadDispatcherQueue::Append(std::function<void()> action) {
    std::lock_guard lock(mutex);
    if (closed) throw ThreadDispatcherError(ThreadDispatcherError::Stopped);
    actions.push_back(std::move(action));
}

}  // namespace Velmora::Core::Internal
