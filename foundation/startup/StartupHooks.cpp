#include "foundation/startup/StartupHooks.h"

#include "engine/core/Runtime.h"
#include "foundation/startup/StaticStateRegistry.h"
#include "foundation/threading/ThreadDispatcher.h"
#include "foundation/threading/ThreadDispatcherRuntime.h"

namespace Velmora::Core {

void RegisterStartupHooks(Engine::Runtime& runtime) {
    runtime.AddStartupHook(ResetAndRecordMainThreadOrder, "Velmora.Core.ThreadDispatcherRuntime.InitializeOnLoad", [] {
        Internal::StaticStateRegistry::ResetAll();
        ThreadDispatcherRuntime::InitializeOnLoad();
    });
    runtime.AddStartupHook(ThreadDispatcherInitializeOrder, "Velmora.Core.ThreadDispatcher.Initialize",
                           [] { ThreadDispatcher::Initialize(); });
}

}  // namespace Velmora::Core
