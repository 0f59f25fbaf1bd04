#pragma once

#include "battle/skills/ISkillCostData.h"
#include "battle/skills/ISkillUpgradeData.h"
#include "battle/skills/SkillAsset.h"
#include "battle/stats/Stat.h"

namespace Velmora::Character {
class PlayerStats;
}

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

class IncreaseDamageUpgrade : public UpgradeAsset {
public:
    int DamageIncrease = 5;
    bool IsPercentage = false;
    void ApplyUpgrade() override;
    std::string DisplayValue() const override;

private:
    Stats::StatModifierPtr Modifier() const;
};

class IncreaseHealthUpgrade : public UpgradeAsset {
public:
    int HealthIncrease = 5;
    bool IsPercentage = false;
    void ApplyUpgrade() override;
    std::string DisplayValue() const override;

private:
    Stats::StatModifierPtr Modifier() const;
};

class IncreaseXPGainUpgrade : public UpgradeAsset {
public:
    int XPGainIncrease = 5;
    bool IsPercentage = false;
    void ApplyUpgrade() override;
    std::string DisplayValue() const override;
};

}  // namespace Velmora::Duskharrow::Skills
