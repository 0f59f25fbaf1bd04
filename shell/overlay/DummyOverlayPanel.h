#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "shell/overlay/IOverlayPanel.h"

namespace Velmora::BlockGame {

// The cover a scene gets when its canvas has no overlay panel of its own: a black image over the
// given canvas that fades in and out linearly and blocks touches while the canvas is on. It has
// no loading indicator. Clear destroys the canvas's object. Main thread.
class DummyOverlayPanel final : public IOverlayPanel {
public:
    explicit DummyOverlayPanel(Engine::Canvas& canvas);

    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool enabled) override;
    void SetLoadingState(bool enabled) override;

    Engine::Canvas* Canvas() const { return canvas.Get(); }
    Engine::Image* Image() const { return image.Get(); }

private:
    void FadeTo(float alpha, float duration, SimpleCallback onCompleted);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> image;
    Engine::TweenCase fadeTweenCase;
};

}  // namespace Velmora::BlockGame
