#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appflow/fitchwellsdkwrapper/api/ConsentMode.h"
#include "appflow/fitchwellsdkwrapper/api/ConsentStatus.h"
#include "appflow/fitchwellsdkwrapper/api/IConsentLoadListener.h"
#include "appflow/fitchwellsdkwrapper/api/IConsentResultListener.h"
#include "appflow/fitchwellsdkwrapper/api/PrivacyOptionsRequirementStatus.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Common {

// One platform's way to the consent library. Listeners are held weakly: one that is gone when
// the answer comes is not called. Answers reach the listeners on the main thread.
class IFitchwellSdkFacade {
public:
    virtual ~IFitchwellSdkFacade() = default;
    virtual void Setup(bool underAgeOfConsent) = 0;
    virtual void LoadConsent(std::weak_ptr<API::IConsentLoadListener> listener) = 0;
    virtual void RequestConsentIfRequired(std::weak_ptr<API::IConsentResultListener> listener) = 0;
    virtual void ManageConsent(std::weak_ptr<API::IConsentResultListener> listener) = 0;
    virtual bool GetConsentValue() = 0;
    virtual void SetTestDeviceGeography(int32_t geography) = 0;
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) = 0;
    virtual API::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() = 0;
    virtual API::ConsentStatus GetConsentStatus() = 0;
    virtual std::string GetEncodedTCString() = 0;
    virtual API::ConsentMode GetConsentMode() = 0;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Common
