/*
 * Finds the collection for a level by a linear search in authored order, so the earlier of two
 * overlapping ranges wins.
 */
#include "battle/perks/PerksCollectionProvider.h"

namespace Velmora::PerksSystem {

const SkillSystem::SkillDataCollection* PerksCollectionProvider::GetCollection(int characterLevel) const {
    for (const PerkCollectionInfo& info : collectionInfo) {
        // With ranges 1 to 5 and 5 to 10, level 5 takes the second.
        if (info.MinCharacterLevel <= characterLevel && characterLevel < info.MaxCharacterLevel) return info.Collection.get();
    }
    return nullptr;
}

}  // namespace Velmora::PerksSystem
