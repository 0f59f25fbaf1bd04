#include "foundation/threading/ThreadDispatcherRuntime.h"

#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::Core {

ThreadDispatcherRuntime::ThreadDispatcherRuntime()
    : actions(std::make_shared<Internal::ThreadDispatcherQueue>(mainThread.load())) {}

void ThreadDispatcherRuntime::InitializeOnLoad() { mainThread.store(std::this_thread::get_id()); }

void ThreadDispatcherRuntime::Update() { actions->DispatchActions(); }

void ThreadDispatcherRuntime::OnTeardown() {
    ThreadDispatcher::Uninstall(*actions);
    actions->Close();
}

}  // namespace Velmora::Core
