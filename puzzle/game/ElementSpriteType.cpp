#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

namespace {
constexpr std::array<std::string_view, 7> Names{"Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Purple"};
}

std::string_view ElementSpriteTypeName(ElementSpriteType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view("Unknown");
}

std::optional<ElementSpriteType> ParseElementSpriteType(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<ElementSpriteType>(i);
    }
    return std::nullopt;
}

}  // namespace Velmora::BlockGame
