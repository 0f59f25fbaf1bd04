#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

#include "foundation/singletons/SingletonBehaviour.h"
#include "foundation/threading/ThreadDispatcherQueue.h"

namespace Velmora::Core {

// The process-wide component under "PersistentSingletons" that drains ThreadDispatcher's queue
// in its update, once per frame on the main thread. When it is destroyed (the runtime shuts
// down) the queue closes: queued work is dropped and ThreadDispatcher is uninstalled.
class ThreadDispatcherRuntime final : public SingletonBehaviour<ThreadDispatcherRuntime> {
public:
    static constexpr std::string_view TypeFullName = "Velmora.Core.ThreadDispatcherRuntime";

    ThreadDispatcherRuntime();
    // The queue is this component's own; a copy would share it.
    ThreadDispatcherRuntime(const ThreadDispatcherRuntime&) = delete;

    // Start-up hook: records the calling thread as the main thread.
    static void InitializeOnLoad();
    static std::thread::id MainThread() { return mainThread.load(); }

    void Update() override;

protected:
    void OnTeardown() override;

private:
    friend class ThreadDispatcher;

    static inline std::atomic<std::thread::id> mainThread{};
    const std::shared_ptr<Internal::ThreadDispatcherQueue> actions;
};

}  // namespace Velmora::Core
