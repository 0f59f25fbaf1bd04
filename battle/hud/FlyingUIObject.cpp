/*
 * Moves the object in a straight line towards the target's present position, scales it by the
 * share of the way covered, and destroys it once it is less than one unit away.
 */
#include "battle/hud/FlyingUIObject.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace Velmora::Battle {

void FlyingUIObject::Awake() {
    initialScale = GetTransform().LocalScale();
    startPosition = GetTransform().Position();
}

void FlyingUIObject::Update() {
    const Engine::RectTransform* aim = target.Get();
    if (aim == nullptr) return;
    const Engine::Vector3 to = aim->GetTransform().Position();
    const Engine::Vector3 here = GetTransform().Position();
    const float distance = Engine::Vector3::Distance(here, to);
    if (distance < 1.0f) {
        Engine::Object::Destroy(&GetObject());
        return;
    }
    // Capped at the distance left, so a long frame cannot overshoot. With the defaults, a frame of
    // 0.02 covers 5 * 600 * 0.02 = 60 units.
    const float step = std::min(distance, speed * scalingFactor * Engine::Time::DeltaTime());
    const Engine::Vector3 moved = here + (to - here) * (step / distance);
    GetTransform().SetPosition(moved);
    const float total = Engine::Vector3::Distance(startPosition, to);
    // The total is measured anew each frame because the target may move.
    journeyProgress = total > 0.0f ? std::min(Engine::Vector3::Distance(startPosition, moved) / total, 1.0f) : 1.0f;
    const float scale = scaleCurve ? scaleCurve->Evaluate(journeyProgress) : 1.0f;
    GetTransform().SetLocalScale(initialScale * scale);
}

}  // namespace Velmora::Battle
