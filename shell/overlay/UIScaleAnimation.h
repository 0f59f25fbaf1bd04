#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCase.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// Pops an object's transform in or out in scaled game time: Show grows it from 0 past
// `scaleMultiplier` (the first 64% of the time, cubic out) and settles at 1 (the last 36%,
// cubic in); Hide swells from the current scale to the multiplier (36%) and shrinks to 0 (64%).
// A new animation stops the running one. Main thread.
class UIScaleAnimation {
public:
    explicit UIScaleAnimation(Engine::Transform& transform) : UIScaleAnimation(transform.GetObject()) {}
    explicit UIScaleAnimation(Engine::Object& object) : target(&object) {}
    explicit UIScaleAnimation(const Engine::Component& component) : UIScaleAnimation(component.GetObject()) {}

    Engine::Transform* Transform() const { return target ? &target->GetTransform() : nullptr; }

    void Show(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Hide(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    // Stops the running animation where it is.
    void Unload();

private:
    bool CheckTarget(const SimpleCallback& onCompleted);

    Engine::Ref<Engine::Object> target;
    Engine::TweenCase scaleTweenCase;
};

}  // namespace Velmora::BlockGame
