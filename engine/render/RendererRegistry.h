#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Renderer;
class Runtime;

// The renderers that are active and enabled, kept by the renderers themselves (listed when
// enabled, dropped when disabled or destroyed) so the frame's drawing never walks the scenes.
// One per runtime (a runtime service); renderers use the current runtime's. Main thread only.
class RendererRegistry {
public:
    explicit RendererRegistry(Runtime&) {}

    // The current runtime's registry.
    static RendererRegistry& Current();

    const std::vector<Renderer*>& Listed() const { return listed; }
    // Changes whenever a renderer is listed or dropped: while it stays the same, Listed() holds
    // the same renderers in the same order.
    uint64_t Version() const { return version; }

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    std::vector<Renderer*> listed;
    uint64_t nextSequence = 1;
    uint64_t version = 0;
};

}  // namespace Engine
