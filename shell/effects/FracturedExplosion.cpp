#include "shell/effects/FracturedExplosion.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Velmora::BlockGame {

void FracturedExplosion::Explode() {
    if (!fracturedObject) return;
    Restore();
    if (solidObject) solidObject->SetActive(false);
    fracturedObject->SetActive(true);
    const Engine::Vector3 epicentre = GetTransform().Position() + epicentreOffset;
    pieces.clear();
    for (Engine::Transform* child : fracturedObject->GetTransform().Children()) {
        const Engine::Vector3 offset = child->Position() - epicentre;
        const float distance = offset.Magnitude();
        const Engine::Vector3 direction = distance > 1e-5f ? offset / distance : Engine::Vector3{0.0f, 1.0f, 0.0f};
        pieces.push_back({&child->GetObject(), child->LocalPosition(), child->LocalScale(), direction * (force / (1.0f + distance))});
    }
    isExploded = true;
    const float total = std::max(pushDuration, shrinkDelay + shrinkDuration);
    tweenCase = Engine::Tween::Custom(*this, total, [this, total](float progress) {
        const float time = progress * total;
        const float pushed = pushDuration > 0.0f ? Engine::Ease::Interpolate(Engine::Ease::Type::OutCubic, std::min(time / pushDuration, 1.0f)) : 1.0f;
        const float shrink = shrinkDuration > 0.0f ? std::clamp((time - shrinkDelay) / shrinkDuration, 0.0f, 1.0f) : (time >= shrinkDelay ? 1.0f : 0.0f);
        for (const Piece& piece : pieces) {
            if (!piece.object) continue;
            Engine::Transform& transform = piece.object->GetTransform();
            transform.SetLocalPosition(piece.restPosition);
            transform.SetPosition(transform.Position() + piece.push * pushed);
            transform.SetLocalScale(piece.restScale * (1.0f - shrink));
        }
    });
}

void FracturedExplosion::Restore() {
    tweenCase.Kill();
    for (const Piece& piece : pieces) {
        if (!piece.object) continue;
        piece.object->GetTransform().SetLocalPosition(piece.restPosition);
        piece.object->GetTransform().SetLocalScale(piece.restScale);
    }
    pieces.clear();
    if (isExploded) {
        if (fracturedObject) fracturedObject->SetActive(false);
        if (solidObject) solidObject->SetActive(true);
    }
    isExploded = false;
}

void FracturedExplosion::OnDestroy() { tweenCase.Kill(); }

}  // namespace Velmora::BlockGame
