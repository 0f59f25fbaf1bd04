/*
 * Counts picks in a map keyed by the address of a perk's ISkillActivationLimit part, so a perk
 * without that interface is neither counted nor limited.
 */
#include "battle/perks/InGamePerkTracker.h"

namespace Velmora::PerksSystem {

bool InGamePerkTracker::IsReachedLimit(SkillSystem::ISkillData& perk) const {
    const auto* limited = dynamic_cast<const ISkillActivationLimit*>(&perk);
    if (limited == nullptr) return false;
    const auto found = activePerks.find(limited);
    const int picks = found != activePerks.end() ? found->second : 0;
    // With a limit of 1, no picks gives false and one pick gives true.
    return picks >= limited->MaximumActivationLimit();
}

void InGamePerkTracker::IncrementPerkTracker(SkillSystem::ISkillData& perk) {
    if (const auto* limited = dynamic_cast<const ISkillActivationLimit*>(&perk)) ++activePerks[limited];
}

}  // namespace Velmora::PerksSystem
