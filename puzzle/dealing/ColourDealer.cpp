#include "puzzle/dealing/ColourDealer.h"

#include "engine/random/Random.h"
#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

namespace {
std::vector<ElementSpriteType> AllColours() { return {AllElementSpriteTypes.begin(), AllElementSpriteTypes.end()}; }
}  // namespace

ColourDealer::ColourDealer() : allowed(AllColours()) {}

void ColourDealer::SetAllowed(std::vector<ElementSpriteType> colours) {
    if (colours.empty()) {
        Debug::LogError("[ColourDealer]: the level allows no dock colour; every colour is used instead");
        colours = AllColours();
    }
    allowed = std::move(colours);
}

ElementSpriteType ColourDealer::GetRandomElementSprite() const {
    return allowed[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

}  // namespace Velmora::BlockGame
