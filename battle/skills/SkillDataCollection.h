#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/skills/ISkillData.h"
#include "battle/skills/ISkillUpgradeData.h"

namespace Velmora::SkillSystem {

// A list of skill assets: the perks of one collection, or the skill tree's entries in tree
// order. Read-only content; draws use the engine's global generator.
class SkillDataCollection {
public:
    using SelectionRule = std::function<bool(ISkillData&)>;

    std::vector<std::shared_ptr<ISkillData>> SkillEntryDataCollection;

    // Up to count distinct entries drawn at random.
    std::vector<ISkillData*> GetRandomSkills(int count) const;
    // The same, keeping only entries the rule accepts; every drawn entry leaves the pool, so the
    // result may be shorter than count.
    std::vector<ISkillData*> GetRandomSkills(int count, const SelectionRule& rule) const;
    // Null past the end or for an entry that is not an upgrade.
    ISkillUpgradeData* GetEntryDataByIndex(int index) const;
};

}  // namespace Velmora::SkillSystem
