#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/devpanel/DevPanelToggle.h"

namespace Velmora::BlockGame {

// The developer panel's overlay in "Game", on an object with its own canvas: a toggle button
// that a tap opens and closes the column of buttons with, and a hold of more than 1 s (game
// clock) makes invisible or visible again. The object exists only while the developer panel's
// switch is on. Main thread.
class DevPanel final : public Engine::Component {
public:
    static constexpr float ScaleInDuration = DevPanelToggle::ScaleInDuration;

    // Authored with the scene.
    Engine::Ref<Engine::RectTransform> safeAreaRectTransform;
    Engine::Ref<Engine::RectTransform> buttonsContainer;
    Engine::Ref<Engine::Object> panelToggleButton;

    bool IsButtonsDisplayed() const { return toggle.IsButtonsDisplayed(); }
    bool IsHidden() const { return toggle.IsHidden(); }
    Engine::CanvasGroup* ToggleCanvasGroup() const { return toggleCanvasGroup.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Closes the column at once and stops its scale-in.
    void DisablePanel();
    void OnDevPanelStateChanged(bool value);
    void OnToggleButtonPointerDown();
    void OnToggleButtonPointerUp();

private:
    void KillTweens();

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasGroup> toggleCanvasGroup;
    DevPanelToggle toggle;
    std::vector<Engine::TweenCase> tweenCases;
};

}  // namespace Velmora::BlockGame
