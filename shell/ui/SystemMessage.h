#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace Velmora::BlockGame {

// The start-up system-message panel: a short message that fades out by itself (or on a click),
// and a loading panel with a turning icon. The first panel to start registers itself; the static
// calls only log while none is registered. Fades run in unscaled time. Main thread.
class SystemMessage final : public Engine::Component {
public:
    static constexpr float DefaultDuration = 2.5f;
    static constexpr float FadeOutTime = 0.5f;
    static constexpr float ClickFadeTime = 0.3f;
    // Degrees per second about the screen axis.
    static constexpr float LoadingIconSpeed = -50.0f;

    // Set in the template.
    Engine::Ref<Engine::RectTransform> messagePanelRectTransform;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Object> loadingPanelObject;
    Engine::Ref<Engine::Text> loadingStatusText;
    Engine::Ref<Engine::RectTransform> loadingIconRectTransform;

    static void ShowMessage(const std::string& message, float duration = DefaultDuration);
    static void ShowLoadingPanel();
    static void ChangeLoadingMessage(const std::string& message);
    static void HideLoadingPanel();

    // The registered panel, or null.
    static SystemMessage* FloatingMessage();
    bool IsLoadingActive() const { return isLoadingActive; }
    const Engine::CanvasGroup* MessagePanelCanvasGroup() const { return messagePanelCanvasGroup.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPanelClicked();
    void FadeOut(float duration, float delay);
    void SetMessagePanelActive(bool active);

    Engine::TweenCase animationTweenCase;
    Engine::Ref<Engine::CanvasGroup> messagePanelCanvasGroup;
    bool isLoadingActive = false;
};

}  // namespace Velmora::BlockGame
