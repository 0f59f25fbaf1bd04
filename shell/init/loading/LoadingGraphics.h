#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velmora::BlockGame {

// The loading screen of GameLoading: kept across scene loads, it shows the progress message and,
// once loading has finished, fades its text and background out and destroys its object.
// Main thread.
class LoadingGraphics final : public Engine::Component {
public:
    static constexpr float FadeOutTime = 0.6f;

    // Set with the scene.
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Image> backgroundImage;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoading(float progress, const std::string& message);
    void OnLoadingFinished();

    Engine::TweenCase fadeTweenCase;
};

}  // namespace Velmora::BlockGame
