#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Renderer;

// The renderers that are active and enabled, kept by the renderers themselves (listed when
// enabled, dropped when disabled or destroyed) so the frame's drawing never walks the scenes.
// Main thread only.
class RendererRegistry {
public:
    static const std::vector<Renderer*>& Listed() { return List(); }

    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);

private:
    static std::vector<Renderer*>& List();
};

}  // namespace Engine
