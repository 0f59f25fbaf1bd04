#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "shell/overlay/UIFadeAnimation.h"
#include "shell/ui/UIPage.h"

namespace Velmora::BlockGame {

// What the end pages that the game's flow never shows have in common: a background that fades in
// over 0.3 s when shown and vanishes at once when hidden, a safe-area rectangle, and one button
// whose road starts once per scene (shared with the completion page's roads). Main thread.
class UIEndPage : public UIPage {
public:
    static constexpr float ShowFadeDuration = 0.3f;
    static constexpr float OverlayDuration = 0.3f;

    // Authored with the scene.
    Engine::Ref<Engine::Object> backgroundFadeObject;
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;

    void Init() override;
    void PlayHideAnimation() override;
    void OnDestroy() override;

protected:
    // The page's one button, and what it does after the button sound.
    virtual Engine::Button* RoadButton() const = 0;
    virtual void StartRoad() = 0;
    void FadeIn();
    // Covers the screen, unloads the board and loads "Game" again for the same session.
    static void ReplayBehindOverlay();

private:
    void OnRoadButtonClicked();

    std::optional<UIFadeAnimation> backgroundFade;
    Engine::Ref<Engine::Button> subscribedButton;
};

}  // namespace Velmora::BlockGame
