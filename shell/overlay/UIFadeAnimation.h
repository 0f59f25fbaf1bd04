#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// Fades an object's canvas group (added when missing) in or out, linearly and in unscaled time,
// so it also runs while the game's time scale is 0. A new fade stops the running one. Main thread.
class UIFadeAnimation {
public:
    explicit UIFadeAnimation(Engine::Object& object);
    explicit UIFadeAnimation(const Engine::Component& component) : UIFadeAnimation(component.GetObject()) {}
    explicit UIFadeAnimation(const Engine::Transform& transform) : UIFadeAnimation(transform.GetObject()) {}

    // From alpha 0 to 1 over `duration` seconds after `delay`; `immediately` sets alpha 1 at once.
    void Show(float duration = 0.4f, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});
    // From alpha 1 to 0, the same way.
    void Hide(float duration = 0.4f, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});

    Engine::CanvasGroup* CanvasGroup() const { return fadeCanvasGroup.Get(); }

private:
    void Fade(float from, float to, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    Engine::Ref<Engine::CanvasGroup> fadeCanvasGroup;
    Engine::TweenCase fadeTweenCase;
};

}  // namespace Velmora::BlockGame
