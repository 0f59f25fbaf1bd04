#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

// Screen-space drawing that comes after the world: the UI's canvases register a pass here and
// append their commands in their own drawing order. Passes run by ascending order (ties in
// registration order). A pass may add or remove passes while running: a removed pass does not
// run again, an added one runs from the next frame. Registration needs no renderer to exist.
// Main thread only.
class OverlayPasses {
public:
    using Pass = std::function<void(DrawList&)>;

    // Returns the id that removes the pass.
    static int Add(int order, Pass pass);
    static void Remove(int id);
    static std::size_t Count() { return Entries().size(); }

    // Runs every pass into the list; a pass that throws is logged and the others still run.
    static void RunAll(DrawList& list);

private:
    struct Entry {
        int id;
        int order;
        Pass pass;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Engine
