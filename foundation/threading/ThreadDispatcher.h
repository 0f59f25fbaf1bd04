#pragma once

#include <functional>
#include <memory>

#include "foundation/threading/IThreadDispatcher.h"
#include "foundation/threading/ThreadDispatcherError.h"

namespace Velmora::Core {

// The game's way to hand work to the main thread, from any thread. Initialize (a start-up
// hook) installs the queue that ThreadDispatcherRuntime drains once per frame; before that, and
// after the runtime component is gone, every member but IsMainThreadKnown throws
// ThreadDispatcherError. Nothing here catches what an action throws: inline runs pass it to the
// caller, a queued action that throws ends that frame's drain (the engine logs it) and the
// rest run in the next frame; InvokeAndWait rethrows it in its caller.
class ThreadDispatcher {
public:
    // Main thread, before the first scene: puts a ThreadDispatcherRuntime on the persistent root
    // (once; calling it again changes nothing).
    static void Initialize();

    static bool IsMainThread();
    // False before initialisation as well.
    static bool IsMainThreadKnown();
    static void Invoke(std::function<void()> action, bool runImmediately = true);
    // Blocks until the main thread's next drain when called from another thread: never call it
    // from a thread that the main thread may be waiting for.
    static void InvokeAndWait(std::function<void()> action);
    // The task completes once the action has run on the main thread, faulted with what it threw
    // (or with ThreadDispatcherError when the dispatcher stopped first).
    static Engine::Task<void> InvokeAsync(std::function<void()> action);

private:
    friend class ThreadDispatcherRuntime;

    static void Install(std::shared_ptr<IThreadDispatcher> implementation);
    // Only the installed implementation is removed.
    static void Uninstall(const IThreadDispatcher& implementation);
    static std::shared_ptr<IThreadDispatcher> Implementation();
};

}  // namespace Velmora::Core
