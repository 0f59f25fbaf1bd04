#pragma once

#include "battle/hero/Warrior.h"

namespace Velmora::Duskharrow::Skills {

// The running battle's hero; null outside a battle, where perks do nothing.
Battle::Warrior* BattleHero();

}  // namespace Velmora::Duskharrow::Skills
