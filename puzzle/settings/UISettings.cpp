#include "puzzle/settings/UISettings.h"

#include <cmath>

#include "appflow/fitchwellsdkwrapper/api/FitchwellSdk.h"
#include "appflow/userprivacy/IDFA.h"
#include "appflow/services/company/CompanyInfoManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/logging/Debug.h"
#include "puzzle/settings/SettingsElementsGroup.h"
#include "shell/audio/AudioController.h"
#include "shell/ui/UIController.h"
#include "shell/ui/UIExtensions.h"

namespace Velmora::BlockGame {

using SDK::FitchwellSdkWrapper::API::FitchwellSdk;

namespace {

bool CountsTowardHeight(const Engine::Transform& child) {
    if (child.GetObject().GetComponent<SettingsElementsGroup>() == nullptr) return child.GetObject().ActiveSelf();
    for (const Engine::Transform* row : child.Children()) {
        if (row->GetObject().ActiveSelf()) return true;
    }
    return false;
}

}  // namespace

bool UISettings::IsOpened() const {
    const Engine::Canvas* own = Canvas();
    return own != nullptr && own->Enabled();
}

void UISettings::Init() {
    if (Engine::Button* button = closeButton.Get()) button->OnClick.Subscribe(this, &UISettings::OnCloseButtonClicked);
    if (Engine::Image* dimmer = backgroundImage.Get()) {
        UIExtensions::AddEvent(*dimmer, Engine::PointerTriggerType::PointerDown, [this](Engine::PointerEventData&) { OnBackgroundClicked(); });
        fadeIntensity = dimmer->GetColor().a;
    }
    if (Engine::Button* button = termsAndConditionsButton.Get()) button->OnClick.Subscribe(this, &UISettings::OpenTermsAndConditions);
    if (Engine::Button* button = privacyPolicyButton.Get()) button->OnClick.Subscribe(this, &UISettings::OpenPrivacyPolicy);
    if (Engine::Button* button = consentManagementButton.Get()) button->OnClick.Subscribe(this, &UISettings::OpenConsentManagement);
    ToggleCmpOption();
}

void UISettings::ToggleCmpOption() {
    Engine::Object* entry = consentManagementEntry.Get();
    if (entry == nullptr) return;
    if (!gdprManager) {
        // Without the privacy facade there is no consent form to reopen.
        Debug::LogError("[UISettings] No GdprManager was supplied: the consent row stays hidden.");
        entry->SetActive(false);
        return;
    }
    entry->SetActive(gdprManager->Consent.IsPopupConsentTypeIabCertified());
}

void UISettings::RecalculatePanelSize() {
    Engine::RectTransform* content = contentRectTransform.Get();
    Engine::RectTransform* panel = panelRectTransform.Get();
    if (content == nullptr || panel == nullptr) return;
    float height = std::fabs(content->SizeDelta().y);
    // The column stacks its shown rows from its top, as an authored layout group would.
    float top = 0.0f;
    for (Engine::Transform* child : content->GetTransform().Children()) {
        if (!CountsTowardHeight(*child)) continue;
        Engine::RectTransform& row = Engine::RectTransform::Of(child->GetObject());
        row.SetAnchoredPosition({row.AnchoredPosition().x, -top});
        top += row.SizeDelta().y;
    }
    height += top;
    panel->SetSizeDelta({panel->SizeDelta().x, height});
}

void UISettings::SetDimmerAlpha(float alpha) {
    if (Engine::Image* dimmer = backgroundImage.Get()) dimmer->SetColor(dimmer->GetColor().WithAlpha(alpha));
}

void UISettings::KillTweens() {
    panelTweenCase.Kill();
    fadeTweenCase.Kill();
}

void UISettings::PlayShowAnimation() {
    RecalculatePanelSize();
    KillTweens();
    Engine::Ref<Engine::RectTransform> panel = panelRectTransform;
    if (panel) panel->SetAnchoredPosition(HiddenPanelPosition);
    panelTweenCase = Engine::Tween::FromTo(*this, HiddenPanelPosition, Engine::Vector2{0.0f, 0.0f}, AnimationDuration,
                                           [panel](Engine::Vector2 position) {
                                               if (panel) panel->SetAnchoredPosition(position);
                                           })
                         .SetEasing(Engine::Ease::Type::OutSine);
    SetDimmerAlpha(0.0f);
    fadeTweenCase = Engine::Tween::FromTo(*this, 0.0f, fadeIntensity, AnimationDuration, [this](float alpha) { SetDimmerAlpha(alpha); })
                        .OnComplete([this] {
                            UIController::OnPageOpened(*this);
                            UIController::OnPopupWindowOpened(*this);
                        });
}

void UISettings::PlayHideAnimation() {
    KillTweens();
    Engine::Ref<Engine::RectTransform> panel = panelRectTransform;
    panelTweenCase = Engine::Tween::To(
                         *this, [panel] { return panel ? panel->AnchoredPosition() : HiddenPanelPosition; }, HiddenPanelPosition,
                         AnimationDuration,
                         [panel](Engine::Vector2 position) {
                             if (panel) panel->SetAnchoredPosition(position);
                         })
                         .SetEasing(Engine::Ease::Type::InSine);
    const float from = backgroundImage ? backgroundImage->GetColor().a : 0.0f;
    fadeTweenCase = Engine::Tween::FromTo(*this, from, 0.0f, AnimationDuration, [this](float alpha) { SetDimmerAlpha(alpha); })
                        .OnComplete([this] {
                            UIController::OnPageClosed(*this);
                            UIController::OnPopupWindowClosed(*this);
                        });
}

void UISettings::OnDestroy() { KillTweens(); }

void UISettings::OnCloseButtonClicked() {
    if (const AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->buttonSound);
    UIController::HidePage<UISettings>();
}

void UISettings::OnBackgroundClicked() { UIController::HidePage<UISettings>(); }

void UISettings::OpenTermsAndConditions() {
    if (Services::CompanyInfoManager* company = Services::CompanyInfoManager::Instance()) company->DisplayTessalyTermsAndConditions();
}

void UISettings::OpenPrivacyPolicy() {
    if (Services::CompanyInfoManager* company = Services::CompanyInfoManager::Instance()) company->DisplayTessalyPrivacyPolicy();
}

void UISettings::OpenConsentManagement() {
    if (!gdprManager || !gdprManager->IabConsentManager) {
        Debug::LogError("[UISettings] The consent form cannot be reopened: no consent manager.");
        return;
    }
    Engine::Ref<UISettings> self = this;
    gdprManager->IabConsentManager->ManageConsent([self](bool finishedSuccessfully) {
        if (self) self->OnConsentPopupClose(finishedSuccessfully).Forget();
    });
}

Engine::Task<void> UISettings::OnConsentPopupClose(bool finishedSuccessfully) {
    if (!finishedSuccessfully) co_return;
    // Held by the routine: the page may go with its scene while the prompt is open.
    std::shared_ptr<UserPrivacy::IUserPrivacyImplementation> privacy = userPrivacyImplementation;
    const SDK::FitchwellSdkWrapper::API::ConsentMode mode = FitchwellSdk::GetConsentMode();
    if (mode.AdStorage && UserPrivacy::IDFA::ShouldShowATTPopup()) co_await UserPrivacy::IDFA::ShowATTPopupAsync();
    if (!privacy) {
        Debug::LogError("[UISettings] No privacy hooks were supplied: the consent answer goes nowhere.");
        co_return;
    }
    privacy->OnSetCMPConsentOnExternalSDK(mode);
}

}  // namespace Velmora::BlockGame
