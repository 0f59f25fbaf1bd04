#include "engine/render/RendererRegistry.h"

#include "engine/render/Renderer.h"

namespace Engine {

std::vector<Renderer*>& RendererRegistry::List() {
    static std::vector<Renderer*> listed;
    return listed;
}

void RendererRegistry::Add(Renderer& renderer) {
    static uint64_t nextSequence = 1;
    if (renderer.listIndex >= 0) return;
    auto& list = List();
    renderer.listIndex = static_cast<int>(list.size());
    renderer.sequence = nextSequence++;
    list.push_back(&renderer);
}

void RendererRegistry::Remove(Renderer& renderer) {
    if (renderer.listIndex < 0) return;
    auto& list = List();
    // Swap-remove keeps removal cheap; drawing order comes from the sort, not from the list.
    Renderer* last = list.back();
    list[static_cast<std::size_t>(renderer.listIndex)] = last;
    last->listIndex = renderer.listIndex;
    list.pop_back();
    renderer.listIndex = -1;
}

}  // namespace Engine
