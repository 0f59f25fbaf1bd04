/*
 * Copies a template at a given position and hands the copy this spawner's target before activating
 * it; without a template nothing happens.
 */
#include "battle/hud/FlyingObjectSpawner.h"

namespace Velmora::Battle {

void FlyingObjectSpawner::SpawnFlyingObject(Engine::Vector3 spawnPosition) {
    const Engine::Object* original = flyingObjectTemplate.Get();
    if (original == nullptr) return;
    Engine::Object& copy = Engine::Object::Instantiate(*original, spawnPosition, &GetTransform());
    if (auto* flying = copy.GetComponent<FlyingUIObject>()) flying->target = target;
    copy.SetActive(true);
}

}  // namespace Velmora::Battle
