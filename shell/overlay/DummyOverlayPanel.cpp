#include "shell/overlay/DummyOverlayPanel.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::BlockGame {

DummyOverlayPanel::DummyOverlayPanel(Engine::Canvas& canvas_) : canvas(&canvas_) {}

void DummyOverlayPanel::Init() {
    if (!canvas) return;
    Engine::Object& imageObject = Engine::Object::Create("Overlay Image", &canvas->GetTransform());
    Engine::RectTransform::Of(imageObject).StretchToParent();
    Engine::Image& created = imageObject.AddComponent<Engine::Image>();
    created.SetColor(Engine::Color{0, 0, 0, 0});
    // A hit target even while transparent: the cover swallows touches as long as it is on.
    created.SetRaycastTarget(true);
    image = &created;
}

void DummyOverlayPanel::Clear() {
    fadeTweenCase.Kill();
    if (canvas) Engine::Object::Destroy(&canvas->GetObject());
    canvas.Reset();
    image.Reset();
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) { FadeTo(1.0f, duration, std::move(onCompleted)); }

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) { FadeTo(0.0f, duration, std::move(onCompleted)); }

void DummyOverlayPanel::FadeTo(float alpha, float duration, SimpleCallback onCompleted) {
    fadeTweenCase.Kill();
    if (!image) {
        if (onCompleted) onCompleted();
        return;
    }
    Engine::Ref<Engine::Image> target = image;
    fadeTweenCase = Engine::Tween::To(
                        *image, [target] { return target->GetColor().a; }, alpha, duration,
                        [target](float value) {
                            Engine::Color color = target->GetColor();
                            color.a = value;
                            target->SetColor(color);
                        })
                        .SetEasing(Engine::Ease::Type::Linear)
                        .SetUnscaledTime();
    if (onCompleted) fadeTweenCase.OnComplete(std::move(onCompleted));
}

void DummyOverlayPanel::SetState(bool enabled) {
    if (canvas) canvas->SetEnabled(enabled);
}

void DummyOverlayPanel::SetLoadingState(bool) {}

}  // namespace Velmora::BlockGame
