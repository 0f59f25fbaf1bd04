#pragma once

#include <memory>
#include <string_view>

#include "appflow/userprivacy/GdprManager.h"
#include "appflow/userprivacy/IUserPrivacyImplementation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenCase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "shell/ui/IPopupWindow.h"
#include "shell/ui/UIPage.h"

namespace Velmora::BlockGame {

// The settings page of both content scenes, a popup: its panel slides up over a dimmed screen
// with a column of rows, and the close button or a press on the dimmer closes it. It counts as
// an open popup from the end of its show animation to the end of its hide animation, so the
// board and the map take no input meanwhile. The panel's height follows the rows that are
// shown. Main thread.
class UISettings final : public UIPage, public IPopupWindow {
public:
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.UISettings";
    static constexpr float AnimationDuration = 0.3f;
    static constexpr Engine::Vector2 HiddenPanelPosition{0.0f, -2000.0f};

    // Authored with the scene.
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::RectTransform> panelRectTransform;
    Engine::Ref<Engine::RectTransform> contentRectTransform;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Object> consentManagementEntry;
    Engine::Ref<Engine::Button> termsAndConditionsButton;
    Engine::Ref<Engine::Button> privacyPolicyButton;
    Engine::Ref<Engine::Button> consentManagementButton;
    // Supplied from the boot scene's container by the scene; none when it binds no privacy.
    std::shared_ptr<UserPrivacy::GdprManager> gdprManager;
    std::shared_ptr<UserPrivacy::IUserPrivacyImplementation> userPrivacyImplementation;

    Engine::RectTransform* ContentRectTransform() const { return contentRectTransform.Get(); }
    float FadeIntensity() const { return fadeIntensity; }
    bool IsOpened() const override;
    std::string_view PageTypeName() const override { return TypeFullName; }

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnDestroy() override;

    // The consent row is shown exactly when the consent form is the certified one.
    void ToggleCmpOption();
    // The panel's height: the column's own height plus that of every shown row (a group counts
    // while one of its rows is shown); the shown rows are stacked from the column's top.
    void RecalculatePanelSize();

    void OnCloseButtonClicked();
    void OnBackgroundClicked();
    void OpenTermsAndConditions();
    void OpenPrivacyPolicy();
    void OpenConsentManagement();
    // After the reopened consent form: a successful answer is handed on to the game's privacy
    // hooks (after the tracking prompt where one is due). Runs on without being awaited.
    Engine::Task<void> OnConsentPopupClose(bool finishedSuccessfully);

private:
    void SetDimmerAlpha(float alpha);
    void KillTweens();

    float fadeIntensity = 0.0f;
    Engine::TweenCase panelTweenCase;
    Engine::TweenCase fadeTweenCase;
};

}  // namespace Velmora::BlockGame
