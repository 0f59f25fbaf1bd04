#include "puzzle/levels/LevelDatabase.h"

#include "engine/random/Random.h"
#include "foundation/logging/Debug.h"

namespace Velmora::BlockGame {

namespace {
constexpr int RandomLevelDraws = 101;
}

const LevelData* LevelDatabase::GetLevel(int index) const {
    if (index >= 0 && index < AmountOfLevels()) return &levels[static_cast<std::size_t>(index)];
    return GetRandomLevel();
}

const AdventureModeLevelData* LevelDatabase::GetRandomLevel() const {
    if (levels.empty()) return nullptr;
    for (int draw = 1;; ++draw) {
        const AdventureModeLevelData& level = levels[static_cast<std::size_t>(Engine::Random::Range(0, AmountOfLevels()))];
        if (level.UseInRandomizer() || draw == RandomLevelDraws) return &level;
    }
}

const CollectableData* LevelDatabase::GetCollectableObjectData(std::string_view id) const {
    for (const CollectableData& collectable : collectables) {
        if (collectable.ID() == id) return &collectable;
    }
    Debug::LogErrorFormat("[LevelDatabase]: no collectable has the id \"{0}\"", id);
    return nullptr;
}

}  // namespace Velmora::BlockGame
