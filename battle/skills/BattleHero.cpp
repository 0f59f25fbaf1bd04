/*
 * Asks the game manager for its hero on each call; without a manager the result is null.
 */
#include "battle/skills/BattleHero.h"

#include "battle/manager/PravikGameManager.h"

namespace Velmora::Duskharrow::Skills {

Battle::Warrior* BattleHero() {
    Battle::PravikGameManager* manager = Battle::PravikGameManager::Instance();
    return manager != nullptr ? manager->Warrior() : nullptr;
}

}  // namespace Velmora::Duskharrow::Skills
