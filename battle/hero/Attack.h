#pragma once

#include <memory>

#include "battle/enemies/Enemy.h"
#include "battle/stats/Stat.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerListener2D.h"

namespace Velmora::Battle {


// The hero's projectile: flies straight on, hits the first live enemy it touches with the
// hero's damage read at the moment of the hit, and is gone past the strip's end (x > 5).
class Attack : public Engine::Component, public Engine::ITriggerListener2D {
public:
    static constexpr float StripEndX = 5.0f;

    float speed = 8.0f;
    Engine::Vector3 direction{1.0f, 0.0f, 0.0f};

    Engine::Event<Attack*> OnHit;
    Engine::Event<> OnKillEnemy;

    void Setup(std::shared_ptr<Stats::Stat> damage, std::shared_ptr<Stats::Stat> ricochet, Engine::Vector3 direction);
    const std::shared_ptr<Stats::Stat>& Damage() const { return damage; }
    const std::shared_ptr<Stats::Stat>& Ricochet() const { return ricochet; }
    Enemy* EnemyHit() const { return enemyHit.Get(); }

    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    std::shared_ptr<Stats::Stat> damage;
    std::shared_ptr<Stats::Stat> ricochet;
    Engine::Ref<Enemy> enemyHit;
    bool spent = false;
};

}  // namespace Velmora::Battle
