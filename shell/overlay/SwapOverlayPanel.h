#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/RawImage.h"
#include "shell/overlay/IOverlayPanel.h"

namespace Velmora::BlockGame {

// An authored cover that slides a tall strip, coloured by a gradient from bottom (time 0) to top
// (time 1), down across the screen: its fully opaque band is as tall as the screen, so the screen
// is covered when the band is centred on it. Init needs UIController::Init to have run (it reads
// the page controller's canvas scaler). Main thread.
class SwapOverlayPanel final : public Engine::Component, public IOverlayPanel {
public:
    static constexpr int TextureHeight = 100;

    void SetImage(Engine::RawImage* value) { image = value; }
    void SetGradient(Engine::Gradient value) { gradient = std::move(value); }
    void SetLoadingObject(Engine::Object* value) { loadingObject = value; }
    Engine::RawImage* Image() const { return image.Get(); }
    Engine::Object* LoadingObject() const { return loadingObject.Get(); }
    // The strip's size and the anchored position at which it covers the screen (canvas units).
    Engine::Vector2 Size() const { return size; }
    Engine::Vector2 Center() const { return center; }

    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;
    void SetState(bool enabled) override;
    void SetLoadingState(bool enabled) override;

private:
    void Slide(Engine::Vector2 from, Engine::Vector2 to, float duration, SimpleCallback onCompleted);

    Engine::Ref<Engine::RawImage> image;
    Engine::Gradient gradient;
    Engine::Ref<Engine::Object> loadingObject;
    Engine::Vector2 size{};
    Engine::Vector2 center{};
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasScaler> scaler;
    Engine::TweenCase tweenCase;
};

}  // namespace Velmora::BlockGame
