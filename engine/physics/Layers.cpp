#include "engine/physics/Layers.h"

#include <array>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// The layer names of one runtime (a runtime service): the built-in ones until the game names more.
struct LayerNames {
    explicit LayerNames(Runtime&) {
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
    std::array<std::string, Layers::Count> names{};
};

std::array<std::string, Layers::Count>& Names() { return Runtime::Current().GetService<LayerNames>().names; }
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= Count) throw std::out_of_range("Layers::Define: layer must be 0..31");
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < Count; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

}  // namespace Engine
