#include "foundation/threading/ThreadDispatcher.h"

#include <mutex>
#include <utility>

#include "engine/core/Object.h"
#include "foundation/singletons/PersistentSingletonsParentObject.h"
#include "foundation/threading/ThreadDispatcherRuntime.h"

namespace Velmora::Core {

namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<IThreadDispatcher> implementation;
};

Installed& GetInstalled() {
    static Installed installed;
    return installed;
}

}  // namespace

void ThreadDispatcher::Initialize() {
    // A second call keeps the component that is there: a duplicate would be destroyed, and
    // would take the dispatcher down with it.
    Engine::Object& root = PersistentSingletonsParentObject::RootObject();
    ThreadDispatcherRuntime* runtime = root.GetComponent<ThreadDispatcherRuntime>();
    if (runtime == nullptr) runtime = &root.AddComponent<ThreadDispatcherRuntime>();
    Install(runtime->actions);
}

bool ThreadDispatcher::IsMainThread() { return Implementation()->IsMainThread(); }

bool ThreadDispatcher::IsMainThreadKnown() {
    Installed& installed = GetInstalled();
    std::lock_guard lock(installed.mutex);
    return installed.implementation && installed.implementation->IsMainThreadKnown();
}

void ThreadDispatcher::Invoke(std::function<void()> action, bool runImmediately) {
    Implementation()->Invoke(std::move(action), runImmediately);
}

void ThreadDispatcher::InvokeAndWait(std::function<void()> action) { Implementation()->InvokeAndWait(std::move(action)); }

Engine::Task<void> ThreadDispatcher::InvokeAsync(std::function<void()> action) {
    return Implementation()->InvokeAsync(std::move(action));
}

void ThreadDispatcher::Install(std::shared_ptr<IThreadDispatcher> implementation) {
    Installed& installed = GetInstalled();
    std::lock_guard lock(installed.mutex);
    installed.implementation = std::move(implementation);
}

void ThreadDispatcher::Uninstall(const IThreadDispatcher& implementation) {
    Installed& installed = GetInstalled();
    std::lock_guard lock(installed.mutex);
    if (installed.implementation.get() == &implementation) installed.implementation.reset();
}

std::shared_ptr<IThreadDispatcher> ThreadDispatcher::Implementation() {
    Installed& installed = GetInstalled();
    std::lock_guard lock(installed.mutex);
    if (!installed.implementation) throw ThreadDispatcherError(ThreadDispatcherError::NotInitialized);
    return installed.implementation;
}

}  // namespace Velmora::Core
