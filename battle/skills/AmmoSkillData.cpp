/*
 * Passes AmmoAmount to the battle hero; without a hero, activation does nothing.
 */
#include "battle/skills/AmmoSkillData.h"

#include "battle/skills/BattleHero.h"

namespace Velmora::Duskharrow::Skills {

void AmmoSkillData::Activate() {
    if (Battle::Warrior* hero = BattleHero()) hero->AddAmmo(AmmoAmount);
}

}  // namespace Velmora::Duskharrow::Skills
