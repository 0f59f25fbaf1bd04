/*
 * Passes XpAmount to the running battle's hero, and does nothing without one.
 */
#include "battle/skills/XpSkillData.h"

#include "battle/skills/BattleHero.h"

namespace Velmora::Duskharrow::Skills {

void XpSkillData::Activate() {
    if (Battle::Warrior* hero = BattleHero()) hero->UpdateXP(static_cast<float>(XpAmount));
}

}  // namespace Velmora::Duskharrow::Skills
