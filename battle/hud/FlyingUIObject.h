#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Battle {

// An interface object that flies to a target, scaling along its curve, and is gone on arrival.
class FlyingUIObject : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> target;
    float speed = 5.0f;
    // Scale by progress; constant 1 when empty.
    std::shared_ptr<const Engine::AnimationCurve> scaleCurve;
    float scalingFactor = 600.0f;

    void Awake() override;
    void Update() override;

private:
    Engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    float journeyProgress = 0.0f;
    Engine::Vector3 startPosition{};
};

}  // namespace Velmora::Battle
