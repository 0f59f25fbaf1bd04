/*
 * Picks the platform's facade once per runtime and passes each entry-point call on to it. The
 * first call builds the facade through a factory chosen by platform, under a mutex, and keeps both
 * in one static state until the registered reset clears them. The forwarding itself runs outside
 * the lock, on a copied pointer. When there is no facade, load and form requests fail through
 * their listener, queries give defaults and the setters do nothing.
 */
#include "appflow/fitchwellsdkwrapper/api/FitchwellSdk.h"

#include <mutex>

#include "appflow/fitchwellsdkwrapper/platforms/android/InstanceFactory.h"
#include "appflow/fitchwellsdkwrapper/platforms/editor/InstanceFactory.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "foundation/startup/StaticStateRegistry.h"

namespace Velmora::SDK::FitchwellSdkWrapper::API {

namespace {

// The facade belongs to one runtime: a new runtime chooses again for its platform.
struct Chosen {
    std::mutex mutex;
    // Tells "not tried yet" from "tried and got none", so a platform without a facade is not
    // looked up and logged again on each call.
    bool built = false;
    std::shared_ptr<Common::IInstanceFactory> factory;
    std::shared_ptr<Common::IFitchwellSdkFacade> facade;
};

Chosen& chosen() {
    static Chosen state;
    // Registers the reset a single time, on the first call; the comma expression gives the static
    // a value to be initialized from.
    static const bool resetRegistered = (Core::Internal::StaticStateRegistry::Add([] {
                                             std::lock_guard lock(state.mutex);
                                             // Without this the next runtime would keep getting
                                             // the null facade that the resets below leave behind.
                                             state.built = false;
                                             state.factory.reset();
                                             state.facade.reset();
                                         }),
                                         true);
    (void)resetRegistered;
    return state;
}

constexpr int32_t NoFacadeErrorCode = -1;
constexpr const char* NoFacadeMessage = "Fitchwell SDK Facade was null";

}  // namespace

// Gives null for a platform outside the two cases, and the caller remembers that null until the
// next reset.
std::shared_ptr<Common::IInstanceFactory> FitchwellSdk::GetInstanceFactory() {
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android:
            return std::make_shared<Platforms::Android::InstanceFactory>();
        case Engine::RuntimePlatform::LinuxPlayer:
            // The desktop plays the part of the engine's editor: the stand-in answers at once.
            return std::make_shared<Platforms::Editor::InstanceFactory>();
    }
    Engine::Log::Warning("[FitchwellSdk] The platform was not detected");
    Engine::Log::Error("The typename for the Fitchwell SDK Facade is null - failed to build Fitchwell SDK Facade");
    return nullptr;
}

std::shared_ptr<Common::IFitchwellSdkFacade> FitchwellSdk::FitchwellSdkFacade() {
    Chosen& state = chosen();
    // Held during the build too, so two first callers cannot build two facades.
    std::lock_guard lock(state.mutex);
    if (!state.built) {
        // Set before building, so a null factory or facade stands as the answer for this runtime.
        state.built = true;
        state.factory = GetInstanceFactory();
        if (state.factory) state.facade = state.factory->BuildFitchwellSdkFacade();
    }
    // The copy is made under the lock and keeps the facade alive for the caller even if a reset
    // drops the shared one.
    return state.facade;
}

void FitchwellSdk::Setup(bool underAgeOfConsent) {
    if (auto facade = FitchwellSdkFacade()) facade->Setup(underAgeOfConsent);
}

// The shared pointer becomes a weak one on its way into the facade, so the caller must keep the
// listener alive until the answer comes.
void FitchwellSdk::LoadConsent(const std::shared_ptr<IConsentLoadListener>& listener) {
    if (auto facade = FitchwellSdkFacade()) {
        facade->LoadConsent(listener);
        return;
    }
    Engine::Log::Error("{} while trying to load consent.", NoFacadeMessage);
    // This answer arrives before LoadConsent returns, on the caller's own thread.
    if (listener) listener->OnFailure(NoFacadeErrorCode, NoFacadeMessage);
}

void FitchwellSdk::RequestConsentIfRequired(const std::shared_ptr<IConsentResultListener>& listener) {
    if (auto facade = FitchwellSdkFacade()) {
        facade->RequestConsentIfRequired(listener);
        return;
    }
    Engine::Log::Error("{} while trying to request consent.", NoFacadeMessage);
    if (listener) listener->OnFailure(NoFacadeErrorCode, NoFacadeMessage);
}

void FitchwellSdk::ManageConsent(const std::shared_ptr<IConsentResultListener>& listener) {
    if (auto facade = FitchwellSdkFacade()) {
        facade->ManageConsent(listener);
        return;
    }
    Engine::Log::Error("{} while trying to manage consent.", NoFacadeMessage);
    if (listener) listener->OnFailure(NoFacadeErrorCode, NoFacadeMessage);
}

// A missing facade counts as no consent and, unlike in the other queries, is not logged here.
bool FitchwellSdk::GetConsentValue() {
    auto facade = FitchwellSdkFacade();
    return facade && facade->GetConsentValue();
}

void FitchwellSdk::SetTestDeviceGeography(int32_t geography) {
    if (auto facade = FitchwellSdkFacade()) facade->SetTestDeviceGeography(geography);
}

void FitchwellSdk::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) {
    if (auto facade = FitchwellSdkFacade()) facade->SetTestDeviceAdvertisingIdentifiers(identifiers);
}

PrivacyOptionsRequirementStatus FitchwellSdk::GetPrivacyOptionsRequirementStatus() {
    if (auto facade = FitchwellSdkFacade()) return facade->GetPrivacyOptionsRequirementStatus();
    Engine::Log::Error("Fitchwell SDK Facade was null while trying to access Privacy Options Requirement Status.");
    return PrivacyOptionsRequirementStatus::Unknown;
}

ConsentStatus FitchwellSdk::GetConsentStatus() {
    if (auto facade = FitchwellSdkFacade()) return facade->GetConsentStatus();
    Engine::Log::Error("Fitchwell SDK Facade was null while trying to access Consent Status.");
    return ConsentStatus::Unknown;
}

std::string FitchwellSdk::GetEncodedTCString() {
    if (auto facade = FitchwellSdkFacade()) return facade->GetEncodedTCString();
    Engine::Log::Error("Fitchwell SDK Facade was null while trying to access encoded TC string.");
    return "";
}

ConsentMode FitchwellSdk::GetConsentMode() {
    if (auto facade = FitchwellSdkFacade()) return facade->GetConsentMode();
    Engine::Log::Error("Fitchwell SDK Facade was null while trying to access Consent Mode.");
    // All four flags are false, so nothing counts as granted.
    return {};
}

}  // namespace Velmora::SDK::FitchwellSdkWrapper::API
