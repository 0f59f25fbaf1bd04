#pragma once

#include <memory>
#include <vector>

#include "battle/skills/SkillDataCollection.h"
#include "engine/core/Component.h"

namespace Velmora::PerksSystem {

// The perk collection for each range of hero levels.
class PerksCollectionProvider : public Engine::Component {
public:
    struct PerkCollectionInfo {
        int MinCharacterLevel = 0;
        int MaxCharacterLevel = 0;
        std::shared_ptr<const SkillSystem::SkillDataCollection> Collection;
    };

    std::vector<PerkCollectionInfo> collectionInfo;

    // The first collection with Min <= level < Max; null when none covers the level.
    const SkillSystem::SkillDataCollection* GetCollection(int characterLevel) const;
};

}  // namespace Velmora::PerksSystem
