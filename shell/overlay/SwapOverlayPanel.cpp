#include "shell/overlay/SwapOverlayPanel.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/Debug.h"
#include "shell/ui/UIController.h"

namespace Velmora::BlockGame {

namespace {

// Times of the first and the last fully opaque alpha key: the band that must cover the screen.
std::pair<float, float> OpaqueBand(const Engine::Gradient& gradient) {
    float first = 0.0f;
    float last = 1.0f;
    bool found = false;
    for (const Engine::GradientAlphaKey& key : gradient.AlphaKeys()) {
        if (key.alpha != 1.0f) continue;
        if (!found) first = key.time;
        last = key.time;
        found = true;
    }
    return {first, last};
}

}  // namespace

void SwapOverlayPanel::Init() {
    canvas = GetObject().GetComponent<Engine::Canvas>();
    scaler = UIController::CanvasScaler();
    if (!canvas || !scaler || !image) {
        Debug::LogError("[Swap Overlay] The panel needs its canvas, a raw image and the page controller's canvas scaler.", this);
        return;
    }

    const Engine::Vector2 pixels = canvas->PixelRect().Size();
    const Engine::Vector2 reference = scaler->ReferenceResolution();
    Engine::Vector2 screen;
    if (UIController::IsTablet()) {
        screen.y = reference.y;
        screen.x = screen.y * pixels.x / pixels.y;
    } else {
        screen.x = reference.x;
        screen.y = screen.x * pixels.y / pixels.x;
    }

    auto [first, last] = OpaqueBand(gradient);
    if (last - first <= 0.0f) {
        // A band without height could never cover the screen; take the whole strip instead.
        Debug::LogWarning("[Swap Overlay] The gradient's opaque band has no height; the whole strip is used.", this);
        first = 0.0f;
        last = 1.0f;
    }
    size = {screen.x + 10.0f, screen.y / (last - first)};
    // The band's middle sits ((first + last) / 2 - 0.5) strip heights above the strip's middle.
    center = {0.0f, (0.5f - (first + last) * 0.5f) * size.y};

    Engine::RectTransform& rect = Engine::RectTransform::Of(image->GetObject());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, size.y});

    auto texture = Engine::Texture::Create(1, TextureHeight);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    for (int i = 0; i < TextureHeight; ++i) {
        texture->SetPixel(0, i, gradient.Evaluate(static_cast<float>(i) / static_cast<float>(TextureHeight - 1)));
    }
    texture->Apply();
    image->SetTexture(std::move(texture));
}

void SwapOverlayPanel::Clear() { tweenCase.Kill(); }

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Slide({0.0f, size.y}, center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Slide(center, {0.0f, -size.y}, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Slide(Engine::Vector2 from, Engine::Vector2 to, float duration, SimpleCallback onCompleted) {
    tweenCase.Kill();
    if (!image) {
        if (onCompleted) onCompleted();
        return;
    }
    Engine::Ref<Engine::RawImage> target = image;
    Engine::RectTransform::Of(image->GetObject()).SetAnchoredPosition(from);
    tweenCase = Engine::Tween::FromTo(*image, from, to, duration,
                                      [target](Engine::Vector2 position) {
                                          Engine::RectTransform::Of(target->GetObject()).SetAnchoredPosition(position);
                                      })
                    .SetEasing(Engine::Ease::Type::Linear)
                    .SetUnscaledTime();
    if (onCompleted) tweenCase.OnComplete(std::move(onCompleted));
}

void SwapOverlayPanel::SetState(bool value) {
    if (canvas) canvas->SetEnabled(value);
}

void SwapOverlayPanel::SetLoadingState(bool value) {
    if (loadingObject) loadingObject->SetActive(value);
}

}  // namespace Velmora::BlockGame
