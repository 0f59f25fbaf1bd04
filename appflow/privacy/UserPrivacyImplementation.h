#pragma once

#include <typeindex>

#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/userprivacy/IUserPrivacyImplementation.h"

namespace Velmora::Privacy {

// This game's answers to the consent flow: no ads, no consent popup of its own, and the end of
// the flow moves the machine to the main menu state (given by the boot installer).
class UserPrivacyImplementation final : public UserPrivacy::IUserPrivacyImplementation {
public:
    UserPrivacyImplementation(Engine::Ref<StatesManager::QVStatesManager> statesManager, std::type_index mainMenuState);

    bool ContainsAds() const override { return false; }
    bool ShowTargetedAdsPopupAtStart() const override { return true; }
    void OnEnterGDPRState() override {}
    bool ShouldAskGDPRConsent() override { return true; }
    void ShowGDPRPopup(SimpleCallback acceptCallback, SimpleCallback rejectCallback) override;
    void ShowConsentRevokePopup(SimpleCallback keepCallback, SimpleCallback revokeCallback) override;
    void OnGDPRFlowCompleted() override;
    void OnSetGDPRConsent(bool) override {}
    void OnSetCMPConsentOnExternalSDK(const SDK::FitchwellSdkWrapper::API::ConsentMode&) override {}
    void OnExitGDPRState() override {}
    std::string GetFitchwellEndpoint() override { return "empty"; }

private:
    Engine::Ref<StatesManager::QVStatesManager> statesManager;
    std::type_index mainMenuState;
};

}  // namespace Velmora::Privacy
