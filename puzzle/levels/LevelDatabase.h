#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/figures/LevelFigure.h"
#include "puzzle/levels/AdventureModeLevelData.h"
#include "puzzle/levels/CollectableData.h"
#include "puzzle/levels/InfiniteModeLevelData.h"
#include "puzzle/levels/LevelAnimation.h"

namespace Velmora::BlockGame {

// Every level, figure shape and collectable of the game, as content gives them; it lives for
// the process. Elements never move once it is made, so boards and deals may point into it.
class LevelDatabase {
public:
    LevelDatabase(std::vector<AdventureModeLevelData> levels_, std::optional<InfiniteModeLevelData> infiniteLevelData_,
                  std::vector<LevelFigure> figures_, std::vector<CollectableData> collectables_)
        : levels(std::move(levels_)),
          infiniteLevelData(std::move(infiniteLevelData_)),
          figures(std::move(figures_)),
          collectables(std::move(collectables_)) {}
    LevelDatabase(const LevelDatabase&) = delete;
    LevelDatabase& operator=(const LevelDatabase&) = delete;
    LevelDatabase(LevelDatabase&&) = default;
    LevelDatabase& operator=(LevelDatabase&&) = default;

    // In map order: level number n is index n - 1.
    const std::vector<AdventureModeLevelData>& Levels() const { return levels; }
    // Null when the content has no classic level.
    const BlockGame::InfiniteModeLevelData* InfiniteLevelData() const { return infiniteLevelData ? &*infiniteLevelData : nullptr; }
    const std::vector<LevelFigure>& Figures() const { return figures; }
    std::vector<CollectableData>& Collectables() { return collectables; }
    const std::vector<CollectableData>& Collectables() const { return collectables; }
    int AmountOfLevels() const { return static_cast<int>(levels.size()); }
    // The board's start animation of every level and its lose animation; null when none.
    LevelAnimation* DefaultSpawnAnimation() const { return defaultSpawnAnimation.get(); }
    LevelAnimation* FailAnimation() const { return failAnimation.get(); }
    void SetAnimations(std::shared_ptr<LevelAnimation> defaultSpawn, std::shared_ptr<LevelAnimation> fail) {
        defaultSpawnAnimation = std::move(defaultSpawn);
        failAnimation = std::move(fail);
    }

    // The level at that index; any other index gives a random level (null without levels).
    const LevelData* GetLevel(int index) const;
    // A random level flagged for the randomizer, drawn at most 101 times; the 101st draw is taken
    // whatever its flag. Null without levels.
    const AdventureModeLevelData* GetRandomLevel() const;
    // The first collectable with that id; null (and logged) for an id no collectable has.
    const CollectableData* GetCollectableObjectData(std::string_view id) const;

private:
    std::vector<AdventureModeLevelData> levels;
    std::optional<BlockGame::InfiniteModeLevelData> infiniteLevelData;
    std::vector<LevelFigure> figures;
    std::vector<CollectableData> collectables;
    std::shared_ptr<LevelAnimation> defaultSpawnAnimation;
    std::shared_ptr<LevelAnimation> failAnimation;
};

}  // namespace Velmora::BlockGame
