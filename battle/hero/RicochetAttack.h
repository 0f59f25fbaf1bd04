#pragma once

#include <memory>

#include "battle/enemies/Enemy.h"
#include "battle/stats/Stat.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerListener2D.h"

namespace Velmora::Battle {


// The homing second projectile of a hit: flies to its target and deals the ricochet share of
// the hero's damage; it never ricochets again and its kill gives no lifesteal.
class RicochetAttack : public Engine::Component, public Engine::ITriggerListener2D {
public:
    static constexpr float ArrivalDistance = 0.01f;

    float speed = 8.0f;

    void Setup(std::shared_ptr<Stats::Stat> damage, std::shared_ptr<Stats::Stat> ricochet, Enemy& target);
    const std::shared_ptr<Stats::Stat>& Damage() const { return damage; }
    const std::shared_ptr<Stats::Stat>& Ricochet() const { return ricochet; }
    Enemy* Target() const { return target.Get(); }

    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    std::shared_ptr<Stats::Stat> damage;
    std::shared_ptr<Stats::Stat> ricochet;
    Engine::Ref<Enemy> target;
    bool spent = false;
};

}  // namespace Velmora::Battle
