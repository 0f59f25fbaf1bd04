#pragma once

#include "puzzle/levels/LevelAnimation.h"

namespace Velmora::BlockGame {

// No animation: both plays wait one frame and then report their end.
class InstantSpawnAnimation final : public LevelAnimation {
public:
    Engine::RoutineBody PlayStartAnimation(LevelRepresentation& board, SimpleCallback onCompleted) override;
    Engine::RoutineBody PlayLoseAnimation(LevelRepresentation& board, SimpleCallback onCompleted) override;
    void Clear() override {}
};

}  // namespace Velmora::BlockGame
