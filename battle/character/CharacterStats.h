#pragma once

#include <memory>

#include "battle/stats/ResourcedStat.h"
#include "battle/stats/Stat.h"

namespace Velmora::Character {

// A fighter's health, attack damage and armour. The stats are shared objects, so a projectile
// that holds the damage stat sees a perk picked while it flies.
class CharacterStats {
public:
    CharacterStats(float maxHealth, float attackDamage, float armor);
    virtual ~CharacterStats() = default;

    std::shared_ptr<Stats::ResourcedStat> Health;
    std::shared_ptr<Stats::Stat> AttackDamage;
    std::shared_ptr<Stats::Stat> Armor;
};

// The values authored for an enemy inside a wave entry.
struct CharacterStatsPrimitive {
    float Health = 0.0f;
    float AttackDamage = 0.0f;
    float Armor = 0.0f;

    CharacterStats ToCharacterStats() const { return CharacterStats(Health, AttackDamage, Armor); }
};

}  // namespace Velmora::Character
