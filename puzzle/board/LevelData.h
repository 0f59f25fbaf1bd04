#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "puzzle/game/ElementSpriteType.h"

namespace Velmora::BlockGame {

class DifficultyPreset;

// The authored values every level has.
struct LevelSettings {
    Engine::Vector2Int size{8, 8};
    bool useRandomColorsForDockFigures = true;
    // The colours dealt figures may take when the flag is off.
    std::vector<ElementSpriteType> dockFiguresColors;
    std::shared_ptr<const DifficultyPreset> difficultyPreset;
};

// A level asset: read by the code, never written. The classic level and the adventure levels
// derive from it.
class LevelData {
public:
    explicit LevelData(LevelSettings settings_) : settings(std::move(settings_)) {}
    virtual ~LevelData() = default;

    Engine::Vector2Int Size() const { return settings.size; }
    bool UseRandomColorsForDockFigures() const { return settings.useRandomColorsForDockFigures; }
    const std::vector<ElementSpriteType>& DockFiguresSprites() const { return settings.dockFiguresColors; }
    // Null when the level has none.
    const BlockGame::DifficultyPreset* DifficultyPreset() const { return settings.difficultyPreset.get(); }

private:
    LevelSettings settings;
};

}  // namespace Velmora::BlockGame
