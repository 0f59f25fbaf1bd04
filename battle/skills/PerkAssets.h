#pragma once

#include "battle/perks/ISkillActivationLimit.h"
#include "battle/skills/SkillAsset.h"
#include "battle/stats/Stat.h"

namespace Velmora::Battle {
class Warrior;
}

namespace Velmora::Duskharrow::Skills {

// The running battle's hero; activating a perk outside a battle does nothing.
Battle::Warrior* BattleHero();

// Gives ammunition at once.
class AmmoSkillData : public SkillAsset {
public:
    int AmmoAmount = 0;
    void Activate() override;
};

// Gives experience at once (scaled like every gain).
class XpSkillData : public SkillAsset {
public:
    int XpAmount = 0;
    void Activate() override;
};

// Heals HealAmount percent of the maximum health.
class HealSkillData : public SkillAsset {
public:
    float HealAmount = 0.0f;
    float GetHealAmount() const;
    void Activate() override;
    std::string DisplayValue() const override;
};

// A perk that adds to one hero stat, shown as the present and the new percentage.
class LimitedStatPerk : public SkillAsset, public PerksSystem::ISkillActivationLimit {
public:
    int maximumActivationLimit = 1;
    int MaximumActivationLimit() const override { return maximumActivationLimit; }
    void Activate() override;
    std::string DisplayValue() const override;

protected:
    virtual Stats::Stat* TargetStat(Battle::Warrior& hero) const = 0;
    virtual Stats::StatModifierPtr Modifier() const = 0;
};

class IncreaseArmorSkill : public LimitedStatPerk {
public:
    int ArmorIncrease = 5;

protected:
    Stats::Stat* TargetStat(Battle::Warrior& hero) const override;
    Stats::StatModifierPtr Modifier() const override;
};

class IncreaseLifestealSkill : public LimitedStatPerk {
public:
    int LifestealIncrease = 0;

protected:
    Stats::Stat* TargetStat(Battle::Warrior& hero) const override;
    Stats::StatModifierPtr Modifier() const override;
};

class RicochetSkill : public LimitedStatPerk {
public:
    int RicochetDamage = 0;
    bool IsPercentage = false;

protected:
    Stats::Stat* TargetStat(Battle::Warrior& hero) const override;
    Stats::StatModifierPtr Modifier() const override;
};

}  // namespace Velmora::Duskharrow::Skills
