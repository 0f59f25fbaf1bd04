#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "shell/ui/IPopupWindow.h"
#include "shell/ui/SimpleCallback.h"

namespace Velmora::BlockGame {

// The offer to revive a lost game with a countdown in whole seconds; closing it (a press on its
// background or the time running out) reports false. The game's flow never opens it. Main thread.
class RevivePopup final : public Engine::Component, public IPopupWindow {
public:
    // Authored with the scene.
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Button> reviveButton;

    bool IsOpened() const override { return GetObject().ActiveSelf(); }

    void Init();
    void Show(int durationSeconds, SimpleBoolCallback onClosed);
    void Hide();
    void OnCloseButtonClicked();
    void OnReviveButtonClicked();
    void OnDestroy() override;

private:
    void SetTimerText(float secondsLeft);

    SimpleBoolCallback closeCallback;
    Engine::TweenCase timerTweenCase;
    Engine::TweenCase labelTweenCase;
};

}  // namespace Velmora::BlockGame
