#pragma once

namespace Velmora::BlockGame {

// The goal of an adventure level.
enum class LevelRequirementType : int {
    Score = 0,
    Collectables = 1,
    Battle = 2,
};

}  // namespace Velmora::BlockGame
