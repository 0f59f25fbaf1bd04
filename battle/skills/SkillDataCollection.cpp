/*
 * Draws random skills without repeats and looks up upgrades by index, handing out raw pointers to
 * entries the collection still owns.
 */
#include "battle/skills/SkillDataCollection.h"

#include "engine/random/Random.h"

namespace Velmora::SkillSystem {

std::vector<ISkillData*> SkillDataCollection::GetRandomSkills(int count) const {
    return GetRandomSkills(count, [](ISkillData&) { return true; });
}

std::vector<ISkillData*> SkillDataCollection::GetRandomSkills(int count, const SelectionRule& rule) const {
    std::vector<ISkillData*> pool;
    for (const auto& entry : SkillEntryDataCollection) pool.push_back(entry.get());
    std::vector<ISkillData*> result;
    while (static_cast<int>(result.size()) < count && !pool.empty()) {
        // The upper bound has to be exclusive, since an index equal to the pool size would be out
        // of range.
        const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
        ISkillData* drawn = pool[static_cast<std::size_t>(index)];
        pool.erase(pool.begin() + index);
        // Null and rejected entries have already left the pool, so the loop ends even when the
        // rule accepts nothing.
        if (drawn != nullptr && rule(*drawn)) result.push_back(drawn);
    }
    return result;
}

ISkillUpgradeData* SkillDataCollection::GetEntryDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(SkillEntryDataCollection.size())) return nullptr;
    return dynamic_cast<ISkillUpgradeData*>(SkillEntryDataCollection[static_cast<std::size_t>(index)].get());
}

}  // namespace Velmora::SkillSystem
