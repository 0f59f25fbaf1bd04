#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 collision layers and their names. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the game names the others at start-up.
// The names belong to the current runtime (a new runtime starts with the built-in ones).
// Main thread only.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;

    // Names a layer; throws std::out_of_range for an index outside 0..31.
    static void Define(int layer, std::string name);
    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    // A mask with the bit of every named layer set; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < Count ? 1u << layer : 0u; }
};

}  // namespace Engine
