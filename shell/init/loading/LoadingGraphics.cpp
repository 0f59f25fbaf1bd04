#include "shell/init/loading/LoadingGraphics.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "shell/init/loading/GameLoading.h"

namespace Velmora::BlockGame {

namespace {

void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

}  // namespace

void LoadingGraphics::Awake() {
    GetObject().KeepAcrossSceneLoads();
    GameLoading::OnLoading().Subscribe(this, &LoadingGraphics::OnLoading);
    GameLoading::OnLoadingFinished().Subscribe(this, &LoadingGraphics::OnLoadingFinished);
    OnLoading(0.0f, GameLoading::LoadingMessage());
}

void LoadingGraphics::OnDestroy() {
    fadeTweenCase.Kill();
    GameLoading::OnLoading().Unsubscribe(this, &LoadingGraphics::OnLoading);
    GameLoading::OnLoadingFinished().Unsubscribe(this, &LoadingGraphics::OnLoadingFinished);
}

void LoadingGraphics::OnLoading(float progress, const std::string& message) {
    if (loadingText) loadingText->SetText(fmt::format("{} {}%", message, static_cast<int>(std::lround(progress * 100.0f))));
}

void LoadingGraphics::OnLoadingFinished() {
    Engine::Ref<Engine::Text> text = loadingText;
    Engine::Ref<Engine::Image> background = backgroundImage;
    fadeTweenCase.Kill();
    fadeTweenCase = Engine::Tween::FromTo(*this, 1.0f, 0.0f, FadeOutTime,
                                          [text, background](float alpha) {
                                              SetAlpha(text.Get(), alpha);
                                              SetAlpha(background.Get(), alpha);
                                          })
                        .SetUnscaledTime()
                        .OnComplete([this] { Engine::Object::Destroy(&GetObject()); });
}

}  // namespace Velmora::BlockGame
