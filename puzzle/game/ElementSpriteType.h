#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Velmora::BlockGame {

// The colour of a block: the key of the skin's sprites and of the per-colour counts of a turn.
enum class ElementSpriteType : int {
    Red = 0,
    Orange = 1,
    Yellow = 2,
    Green = 3,
    Cyan = 4,
    Blue = 5,
    Purple = 6,
};

inline constexpr std::array<ElementSpriteType, 7> AllElementSpriteTypes{
    ElementSpriteType::Red,  ElementSpriteType::Orange, ElementSpriteType::Yellow, ElementSpriteType::Green,
    ElementSpriteType::Cyan, ElementSpriteType::Blue,   ElementSpriteType::Purple,
};

// The colour's name as content and log lines write it ("Red"); "Unknown" for a value outside the enumeration.
std::string_view ElementSpriteTypeName(ElementSpriteType type);
std::optional<ElementSpriteType> ParseElementSpriteType(std::string_view name);

}  // namespace Velmora::BlockGame
