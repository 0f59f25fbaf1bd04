#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/graphics/Image.h"

namespace Velmora::BlockGame {

class CollectableData;
class UICollectableRequirementElement;

// The icon that carries a picked collectable to its cell of the HUD: it waits 0.04 s for every
// collectable picked so far in the turn (so icons of one clear leave one after another), flies
// to the cell over 0.5 s along `movementCurve`, calls back with the cell and goes away.
// Main thread.
class FloatingCollectableBehavior final : public Engine::Component {
public:
    static constexpr float FlightTime = 0.5f;
    static constexpr float DelayPerPick = 0.04f;

    using FloatingCollectableCallback = std::function<void(UICollectableRequirementElement*)>;

    // Authored with the icon template; without a curve the flight is an ease-in-out.
    Engine::Ref<Engine::Image> collectableImage;
    std::shared_ptr<const Engine::AnimationCurve> movementCurve;

    void Init(const CollectableData& data, Engine::Vector3 targetWorldPosition, UICollectableRequirementElement* target,
              FloatingCollectableCallback onArrived);
    void OnDestroy() override { moveTween.Kill(); }

private:
    Engine::Ref<UICollectableRequirementElement> targetElement;
    Engine::TweenCase moveTween;
};

}  // namespace Velmora::BlockGame
