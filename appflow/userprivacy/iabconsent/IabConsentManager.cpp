/*
 * Runs the consent library's form through two listeners: one reports the preload and moves the
 * preload state, the other reports the player's answer or a failure. Both only forward to the
 * manager, which does the work. Setup starts the first load. The two form requests share one
 * result listener and one stored action, so a new request replaces an action that is still
 * waiting.
 */
#include "appflow/userprivacy/iabconsent/IabConsentManager.h"

#include <utility>

#include "appflow/fitchwellsdkwrapper/api/FitchwellSdk.h"
#include "appflow/userprivacy/GdprManager.h"
#include "foundation/logging/Debug.h"

namespace Velmora::UserPrivacy::IabConsent {

using SDK::FitchwellSdkWrapper::API::FitchwellSdk;

// Both listener interfaces name their failure OnFailure: each role gets its own small adapter.
struct IabConsentManager::LoadListener final : SDK::FitchwellSdkWrapper::API::IConsentLoadListener {
    explicit LoadListener(IabConsentManager& owner_) : owner(owner_) {}
    void OnConsentLoaded() override { owner.OnConsentLoaded(); }
    void OnFailure(int32_t errorCode, const std::string& error) override { owner.OnLoadFailure(errorCode, error); }
    IabConsentManager& owner;
};

struct IabConsentManager::ResultListener final : SDK::FitchwellSdkWrapper::API::IConsentResultListener {
    explicit ResultListener(IabConsentManager& owner_) : owner(owner_) {}
    void OnConsentFinished(bool consentGiven) override { owner.OnConsentFinished(consentGiven); }
    void OnFailure(int32_t errorCode, const std::string& error) override { owner.OnResultFailure(errorCode, error); }
    IabConsentManager& owner;
};

// Each listener keeps a plain reference to this manager while the library is handed a shared
// pointer to the listener, so the manager must still be alive whenever an answer arrives.
IabConsentManager::IabConsentManager(GdprManager& gdprManager_)
    : gdprManager(gdprManager_), loadListener(std::make_shared<LoadListener>(*this)), resultListener(std::make_shared<ResultListener>(*this)) {}

void IabConsentManager::Setup() {
    FitchwellSdk::Setup(false);
    // Set before the load starts, so an answer given during the call is not overwritten with
    // InProcess.
    iabPopupPreloadState = RequestState::InProcess;
    FitchwellSdk::LoadConsent(loadListener);
}

void IabConsentManager::RequestConsentIfRequired(ConsentFinishedAction onConsentFinished) {
    // Stored before the request, so an answer that comes straight away finds its action.
    consentFinishedAction = std::move(onConsentFinished);
    FitchwellSdk::RequestConsentIfRequired(resultListener);
}

void IabConsentManager::ManageConsent(ConsentFinishedAction onConsentFinished) {
    consentFinishedAction = std::move(onConsentFinished);
    FitchwellSdk::ManageConsent(resultListener);
}

void IabConsentManager::LoadConsentIfNeeded() {
    if (gdprManager.Consent.IsPopupConsentTypeIabCertified()) FitchwellSdk::LoadConsent(loadListener);
}

void IabConsentManager::OnConsentLoaded() { iabPopupPreloadState = RequestState::FinishedWithSuccess; }

void IabConsentManager::OnLoadFailure(int32_t errorCode, const std::string& error) {
    iabPopupPreloadState = RequestState::FinishedWithError;
    Debug::LogFormat("Failed to load Iab consent with error code {0} and error {1}", errorCode, error);
}

void IabConsentManager::OnConsentFinished(bool consentGiven) {
    gdprManager.SetTargetedAdsConsent(consentGiven).Forget();
    // The exchange empties the member before the call, so the action runs once and may itself
    // start a new request without losing the new action.
    if (ConsentFinishedAction action = std::exchange(consentFinishedAction, {})) action(true);
}

void IabConsentManager::OnResultFailure(int32_t errorCode, const std::string& error) {
    Debug::LogFormat("Failed to show Iab consent with error code {0} and error {1}", errorCode, error);
    // A failure passes no answer to GdprManager; the caller just gets false.
    if (ConsentFinishedAction action = std::exchange(consentFinishedAction, {})) action(false);
}

}  // namespace Velmora::UserPrivacy::IabConsent
