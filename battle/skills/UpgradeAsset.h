#pragma once

#include "battle/character/PlayerStats.h"
#include "battle/skills/ISkillCostData.h"
#include "battle/skills/ISkillUpgradeData.h"
#include "battle/skills/SkillAsset.h"

namespace Velmora::Duskharrow::Skills {

// A skill-tree upgrade: costs coins (fraction dropped), then changes the base player stats for
// every later battle.
class UpgradeAsset : public SkillAsset, public SkillSystem::ISkillCostData, public SkillSystem::ISkillUpgradeData {
public:
    std::shared_ptr<Engine::Sprite> costIcon;
    float costValue = 0.0f;

    std::shared_ptr<Engine::Sprite> CostIcon() const override { return costIcon; }
    float CostValue() const override { return costValue; }
    bool CanAfford() const override;
    // Pays, then applies; nothing when the wallet cannot pay.
    void Activate() override;

protected:
    // The base stats of the process; null before start-up built them.
    static Character::PlayerStats* BaseStats();
};

}  // namespace Velmora::Duskharrow::Skills
