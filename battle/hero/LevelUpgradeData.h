#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Battle {

class Attack;

// What a hero level brings. Row 1 holds the hero's base stats; later rows raise health and
// damage by their amounts and set a new range (armour is read from row 1 only). The templates
// are the hero's look and its projectile at that level.
struct LevelUpgradeData {
    float Health = 0.0f;
    float Damage = 0.0f;
    float Armor = 0.0f;
    float Range = 0.0f;
    Engine::Ref<Engine::Object> CharacterTemplate;
    Engine::Ref<Attack> attackTemplate;
};

}  // namespace Velmora::Battle
