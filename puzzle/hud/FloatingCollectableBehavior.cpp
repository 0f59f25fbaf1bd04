#include "puzzle/hud/FloatingCollectableBehavior.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/hud/UICollectableRequirementElement.h"
#include "puzzle/levels/CollectableData.h"

namespace Velmora::BlockGame {

void FloatingCollectableBehavior::Init(const CollectableData& data, Engine::Vector3 targetWorldPosition, UICollectableRequirementElement* target,
                                       FloatingCollectableCallback onArrived) {
    targetElement = target;
    if (Engine::Image* image = collectableImage.Get()) image->SetSprite(data.Icon());
    moveTween.Kill();
    const Engine::Vector3 start = GetTransform().Position();
    moveTween = Engine::Tween::FromTo(*this, start, targetWorldPosition, FlightTime, [this](Engine::Vector3 position) {
                    GetTransform().SetPosition(position);
                }).SetDelay(static_cast<float>(Collectables::PickedCollectableIndex()) * DelayPerPick);
    if (movementCurve) {
        moveTween.SetCurveEasing(movementCurve);
    } else {
        moveTween.SetEasing(Engine::Ease::Type::InOutCubic);
    }
    moveTween.OnComplete([this, onArrived = std::move(onArrived)] {
        if (onArrived) onArrived(targetElement.Get());
        Engine::Object::Destroy(&GetObject());
    });
}

}  // namespace Velmora::BlockGame
