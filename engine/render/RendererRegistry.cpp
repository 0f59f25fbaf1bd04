#include "engine/render/RendererRegistry.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace Engine {

RendererRegistry& RendererRegistry::Current() { return Runtime::Current().GetService<RendererRegistry>(); }

void RendererRegistry::Add(Renderer& renderer) {
    if (renderer.listIndex >= 0) return;
    renderer.listIndex = static_cast<int>(listed.size());
    renderer.sequence = nextSequence++;
    listed.push_back(&renderer);
    ++version;
}

void RendererRegistry::Remove(Renderer& renderer) {
    if (renderer.listIndex < 0) return;
    // Swap-remove keeps removal cheap; drawing order comes from the sort, not from the list.
    Renderer* last = listed.back();
    listed[static_cast<std::size_t>(renderer.listIndex)] = last;
    last->listIndex = renderer.listIndex;
    listed.pop_back();
    renderer.listIndex = -1;
    ++version;
}

}  // namespace Engine
