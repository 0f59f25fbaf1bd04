#pragma once

#include <functional>
#include <string>

#include "appflow/fitchwellsdkwrapper/api/ConsentMode.h"

namespace Velmora::UserPrivacy {

// What only the game can decide in the consent flow. Called on the main thread.
class IUserPrivacyImplementation {
public:
    using SimpleCallback = std::function<void()>;

    virtual ~IUserPrivacyImplementation() = default;
    // The maker's own consent popup is offered only to games with ads.
    virtual bool ContainsAds() const = 0;
    // The own popup is shown during the start-up flow only when true.
    virtual bool ShowTargetedAdsPopupAtStart() const = 0;
    virtual void OnEnterGDPRState() = 0;
    // False ends the flow without waiting for the consent service.
    virtual bool ShouldAskGDPRConsent() = 0;
    // Shows the own consent popup; the game calls exactly one callback when the player answers.
    virtual void ShowGDPRPopup(SimpleCallback acceptCallback, SimpleCallback rejectCallback) = 0;
    virtual void ShowConsentRevokePopup(SimpleCallback keepCallback, SimpleCallback revokeCallback) = 0;
    // The flow's end: the game must leave the consent state here.
    virtual void OnGDPRFlowCompleted() = 0;
    virtual void OnSetGDPRConsent(bool consent) = 0;
    virtual void OnSetCMPConsentOnExternalSDK(const SDK::FitchwellSdkWrapper::API::ConsentMode& consentMode) = 0;
    virtual void OnExitGDPRState() = 0;
    // The consent server's address; needed only without the serverless service.
    virtual std::string GetFitchwellEndpoint() = 0;
};

}  // namespace Velmora::UserPrivacy
