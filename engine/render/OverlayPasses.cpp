#include "engine/render/OverlayPasses.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"

namespace Engine {

OverlayPasses& OverlayPasses::Current() { return Runtime::Current().GetService<OverlayPasses>(); }

CallbackHandle OverlayPasses::Add(int order, Pass pass) { return Current().passes.Add(order, std::move(pass)); }

std::size_t OverlayPasses::Count() { return Current().passes.Count(); }

void OverlayPasses::RunAll(DrawList& list) {
    OverlayPasses& self = Current();
    // A pass that runs the passes itself takes an empty list and allocates its own.
    CallbackRegistry<void(DrawList&)>::Snapshot running = std::move(self.due);
    self.passes.TakeSnapshot(running);
    for (const auto& pass : running) {
        if (pass->Removed()) continue;
        Guarded([&] { pass->Callback()(list); }, [](std::string_view what) { Log::Error("[Renderer] overlay pass failed: {}", what); });
    }
    running.clear();
    self.due = std::move(running);
}

}  // namespace Engine
