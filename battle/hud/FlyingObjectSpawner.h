#pragma once

#include "battle/hud/FlyingUIObject.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Velmora::Battle {

// Sends a copy of its flying template from a position to its target.
class FlyingObjectSpawner : public Engine::Component {
public:
    Engine::Ref<Engine::Object> flyingObjectTemplate;
    Engine::Ref<Engine::RectTransform> target;

    void SpawnFlyingObject(Engine::Vector3 spawnPosition);
};

}  // namespace Velmora::Battle
