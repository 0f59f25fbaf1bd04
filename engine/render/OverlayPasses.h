#pragma once

#include <functional>

#include "engine/events/CallbackHandle.h"
#include "engine/events/CallbackRegistry.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Runtime;

// Screen-space drawing that comes after the world: the UI's canvases register a pass here and
// append their commands in their own drawing order. Passes run by ascending order (ties in
// registration order), each for as long as its handle lives. A pass may add or remove passes
// while running: a removed pass does not run again, an added one runs from the next frame.
// Registration needs no renderer to exist. One per runtime (a runtime service); the static
// functions reach the current runtime's. Main thread only.
class OverlayPasses {
public:
    using Pass = std::function<void(DrawList&)>;

    explicit OverlayPasses(Runtime&) {}

    static CallbackHandle Add(int order, Pass pass);
    static std::size_t Count();

    // Runs every pass into the list; a pass that throws is logged and the others still run.
    static void RunAll(DrawList& list);

private:
    static OverlayPasses& Current();

    CallbackRegistry<void(DrawList&)> passes;
    // Reused every frame so drawing does not allocate.
    CallbackRegistry<void(DrawList&)>::Snapshot due;
};

}  // namespace Engine
