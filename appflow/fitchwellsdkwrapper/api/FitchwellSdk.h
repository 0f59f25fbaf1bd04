#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appflow/fitchwellsdkwrapper/api/ConsentMode.h"
#include "appflow/fitchwellsdkwrapper/api/ConsentStatus.h"
#include "appflow/fitchwellsdkwrapper/api/IConsentLoadListener.h"
#include "appflow/fitchwellsdkwrapper/api/IConsentResultListener.h"
#include "appflow/fitchwellsdkwrapper/api/PrivacyOptionsRequirementStatus.h"
#include "appflow/fitchwellsdkwrapper/common/IFitchwellSdkFacade.h"
#include "appflow/fitchwellsdkwrapper/common/IInstanceFactory.h"

namespace Velmora::SDK::FitchwellSdkWrapper::API {

// The consent library's one entry point: forwards to the platform's facade, chosen at the first
// use in a runtime (Android's over the Java bridge, the desktop's editor-like stand-in). Without
// a facade the queries answer their defaults with an error line, and a load or form request is
// answered as a failure so that the consent flow goes on. Main thread.
class FitchwellSdk {
public:
    static void Setup(bool underAgeOfConsent);
    static void LoadConsent(const std::shared_ptr<IConsentLoadListener>& listener);
    static void RequestConsentIfRequired(const std::shared_ptr<IConsentResultListener>& listener);
    static void ManageConsent(const std::shared_ptr<IConsentResultListener>& listener);
    static bool GetConsentValue();
    static void SetTestDeviceGeography(int32_t geography);
    static void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers);
    static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
    static ConsentStatus GetConsentStatus();
    static std::string GetEncodedTCString();
    static ConsentMode GetConsentMode();

    // The facade in use, or null when the platform has none.
    static std::shared_ptr<Common::IFitchwellSdkFacade> FitchwellSdkFacade();

private:
    static std::shared_ptr<Common::IInstanceFactory> GetInstanceFactory();
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
