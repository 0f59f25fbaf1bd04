/*
 * Answers consent calls on the desktop without any library behind them. Load and form requests
 * call their listener before they return, so the consent flow runs through, while the setters and
 * most queries log one line and the queries give defaults.
 */
#include "appflow/fitchwellsdkwrapper/platforms/editor/FitchwellSdkFacade.h"

#include "engine/log/Log.h"

namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Editor {

namespace {
void NotSupported() { Engine::Log::Info("Fitchwell SDK is not supported on Editor"); }
}  // namespace

void FitchwellSdkFacade::Setup(bool) { NotSupported(); }

// The listener runs inside this call, so the caller must be ready for the answer before asking. A
// listener already gone is skipped without a log line.
void FitchwellSdkFacade::LoadConsent(std::weak_ptr<API::IConsentLoadListener> listener) {
    if (auto alive = listener.lock()) alive->OnConsentLoaded();
}

// Always reports false through ConsentGiven, the same value GetConsentValue returns, so callback
// and query agree.
void FitchwellSdkFacade::RequestConsentIfRequired(std::weak_ptr<API::IConsentResultListener> listener) {
    if (auto alive = listener.lock()) alive->OnConsentFinished(ConsentGiven);
}

void FitchwellSdkFacade::ManageConsent(std::weak_ptr<API::IConsentResultListener> listener) {
    if (auto alive = listener.lock()) alive->OnConsentFinished(ConsentGiven);
}

void FitchwellSdkFacade::SetTestDeviceGeography(int32_t) { NotSupported(); }

void FitchwellSdkFacade::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>&) { NotSupported(); }

API::PrivacyOptionsRequirementStatus FitchwellSdkFacade::GetPrivacyOptionsRequirementStatus() {
    NotSupported();
    return API::PrivacyOptionsRequirementStatus::Unknown;
}

API::ConsentStatus FitchwellSdkFacade::GetConsentStatus() {
    NotSupported();
    return API::ConsentStatus::Unknown;
}

std::string FitchwellSdkFacade::GetEncodedTCString() {
    NotSupported();
    return "";
}

API::ConsentMode FitchwellSdkFacade::GetConsentMode() {
    NotSupported();
    return {};
}

}  // namespace Velmora::SDK::FitchwellSdkWrapper::Platforms::Editor
