#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "appflow/fitchwellsdkwrapper/common/IFitchwellSdkFacade.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaProxy.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android {

// The consent library on Android: static calls on its Java class FitchwellWrapper, answers
// through a Java proxy of its callback interface EngineConsentCallback. The library may call
// back on any thread; every callback is handed to the main thread before it reaches a listener.
// A call that fails on the Java side (no library, a Java exception) is answered to its listener
// as a failure, so nobody waits for a callback that cannot come.
class FitchwellSdkFacade final : public Common::IFitchwellSdkFacade, public std::enable_shared_from_this<FitchwellSdkFacade> {
public:
    static std::shared_ptr<FitchwellSdkFacade> Create();

    void Setup(bool underAgeOfConsent) override;
    void LoadConsent(std::weak_ptr<API::IConsentLoadListener> listener) override;
    void RequestConsentIfRequired(std::weak_ptr<API::IConsentResultListener> listener) override;
    void ManageConsent(std::weak_ptr<API::IConsentResultListener> listener) override;
    bool GetConsentValue() override;
    void SetTestDeviceGeography(int32_t geography) override;
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) override;
    API::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() override;
    API::ConsentStatus GetConsentStatus() override;
    std::string GetEncodedTCString() override;
    API::ConsentMode GetConsentMode() override;

    // The proxy handed to Java as the callback object.
    const std::shared_ptr<Engine::Platform::JavaProxy>& CallbackProxy() const { return proxy; }

private:
    FitchwellSdkFacade();
    void ListenOnProxy();
    // Runs the forwarding on the main thread, while the facade lives.
    void OnMainThread(std::function<void(FitchwellSdkFacade&)> forward);
    void ForwardLoaded();
    void ForwardLoadFailure(int32_t code, const std::string& message);
    void ForwardResult(std::weak_ptr<API::IConsentResultListener> FitchwellSdkFacade::*listener, bool consentGiven,
                       std::string_view missingWarning);
    void ForwardResultFailure(std::weak_ptr<API::IConsentResultListener> FitchwellSdkFacade::*listener, int32_t code,
                              const std::string& message, std::string_view missingWarning);
    // Calls "method" (activity, callback proxy); false when there is no activity (logged).
    bool CallWithActivity(std::string_view method, std::string_view noActivityError, std::function<void(const std::string&)> onFailure);

    Engine::Platform::JavaClass fitchwellSdkWrapper;
    Engine::Platform::JavaObject activity;
    std::weak_ptr<API::IConsentLoadListener> loadListener;
    std::weak_ptr<API::IConsentResultListener> requestListener;
    std::weak_ptr<API::IConsentResultListener> manageListener;
    std::shared_ptr<Engine::Platform::JavaProxy> proxy;
};

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Android
