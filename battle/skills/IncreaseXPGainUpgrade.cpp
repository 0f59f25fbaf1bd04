/*
 * Adds straight to the base percentage without a modifier, so repeated calls add up: two
 * ApplyUpgrade calls with 5 add 10.
 */
#include "battle/skills/IncreaseXPGainUpgrade.h"

#include "battle/hud/BattleNumberText.h"

namespace Velmora::Duskharrow::Skills {

using Battle::FormatNumber;

void IncreaseXPGainUpgrade::ApplyUpgrade() {
    if (Character::PlayerStats* base = BaseStats()) base->XpGainPercentage += static_cast<float>(XPGainIncrease);
}

std::string IncreaseXPGainUpgrade::DisplayValue() const { return "+" + FormatNumber(XPGainIncrease); }

}  // namespace Velmora::Duskharrow::Skills
