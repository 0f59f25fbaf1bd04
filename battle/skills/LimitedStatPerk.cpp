/*
 * Does the shared work of perks that raise one stat: a subclass names the stat and builds the
 * modifier, and this code adds or simulates it.
 */
#include "battle/skills/LimitedStatPerk.h"

#include <fmt/format.h>

#include "battle/hud/BattleNumberText.h"
#include "battle/skills/BattleHero.h"

namespace Velmora::Duskharrow::Skills {

using Battle::FormatNumber;

void LimitedStatPerk::Activate() {
    Battle::Warrior* hero = BattleHero();
    if (Stats::Stat* stat = hero != nullptr ? TargetStat(*hero) : nullptr) stat->AddModifier(Modifier());
}

std::string LimitedStatPerk::DisplayValue() const {
    Battle::Warrior* hero = BattleHero();
    Stats::Stat* stat = hero != nullptr ? TargetStat(*hero) : nullptr;
    // Without a hero or a stat, the card falls back to the stored text.
    if (stat == nullptr) return displayValue;
    const float after = stat->SimulateStatWithModifiers({Modifier()}).TotalValue();
    return fmt::format("{}% -> <color={}>{}%</color>", FormatNumber(stat->TotalValue()), ColorTag(UpgradeTextColor), FormatNumber(after));
}

}  // namespace Velmora::Duskharrow::Skills
