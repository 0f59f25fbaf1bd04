#pragma once

#include "appflow/fitchwellsdkwrapper/common/IFitchwellSdkFacade.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Editor {

// The desktop's stand-in for the consent library: the form "closes" at once with ConsentGiven
// (false), the load succeeds at once, and everything else logs that it is not supported and
// answers its default. Main thread.
class FitchwellSdkFacade final : public Common::IFitchwellSdkFacade {
public:
    static constexpr bool ConsentGiven = false;

    void Setup(bool underAgeOfConsent) override;
    void LoadConsent(std::weak_ptr<API::IConsentLoadListener> listener) override;
    void RequestConsentIfRequired(std::weak_ptr<API::IConsentResultListener> listener) override;
    void ManageConsent(std::weak_ptr<API::IConsentResultListener> listener) override;
    bool GetConsentValue() override { return ConsentGiven; }
    void SetTestDeviceGeography(int32_t geography) override;
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) override;
    API::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() override;
    API::ConsentStatus GetConsentStatus() override;
    std::string GetEncodedTCString() override;
    API::ConsentMode GetConsentMode() override;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Editor
