#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "foundation/threading/IThreadDispatcher.h"

namespace Velmora::Core::Internal {

// The game's queue of work for the main thread, beside the engine's own queue of task
// continuations. Any thread appends; the main thread drains it once per frame in queue order,
// one action taken per lock, so producers never wait behind a running action. It is shared by
// the runtime component that drains it and by the callers that reach it through
// ThreadDispatcher, so a caller racing the component's teardown never touches freed state.
class ThreadDispatcherQueue final : public IThreadDispatcher {
public:
    explicit ThreadDispatcherQueue(std::thread::id mainThread);

    bool IsMainThread() const override;
    bool IsMainThreadKnown() const override;
    void Invoke(std::function<void()> action, bool runImmediately = true) override;
    void InvokeAndWait(std::function<void()> action) override;
    Engine::Task<void> InvokeAsync(std::function<void()> action) override;

    // Main thread: runs the queued actions, those queued meanwhile included. An action that
    // throws ends this drain (the exception leaves here) and the rest run in the next one.
    void DispatchActions();
    // Drops what is queued and refuses new work; callers waiting for dropped work get
    // ThreadDispatcherError.
    void Close();

private:
    void Append(std::function<void()> action);

    const std::thread::id mainThread;
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
    bool closed = false;
};

}  // namespace Velmora::Core::Internal
