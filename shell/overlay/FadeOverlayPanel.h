#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/overlay/IOverlayPanel.h"

namespace Velmora::BlockGame {

// An authored cover that fades its own canvas in and out through a canvas group (added by Init,
// starting transparent), with its own ease curves and an optional loading indicator object. It
// sits on a direct child of the page controller's canvas, with a canvas of its own. Main thread.
class FadeOverlayPanel final : public Engine::Component, public IOverlayPanel {
public:
    void SetEasing(Engine::Ease::Type show, Engine::Ease::Type hide) {
        showEasingType = show;
        hideEasingType = hide;
    }
    void SetLoadingObject(Engine::Object* value) { loadingObject = value; }
    Engine::Object* LoadingObject() const { return loadingObject.Get(); }
    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }

    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool enabled) override;
    void SetLoadingState(bool enabled) override;

private:
    void FadeTo(float alpha, float duration, Engine::Ease::Type easing, SimpleCallback onCompleted);

    Engine::Ease::Type showEasingType = Engine::Ease::Type::Linear;
    Engine::Ease::Type hideEasingType = Engine::Ease::Type::Linear;
    Engine::Ref<Engine::Object> loadingObject;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::TweenCase tweenCase;
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Velmora::BlockGame
