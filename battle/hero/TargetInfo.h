#pragma once

#include "battle/enemies/Enemy.h"
#include "engine/core/Ref.h"

namespace Velmora::Battle {

// An enemy the hero has seen along its range and the shots it still needs.
struct TargetInfo {
    Engine::Ref<Battle::Enemy> Enemy;
    int ShotsRemaining = 0;
};

}  // namespace Velmora::Battle
