#pragma once

#include <functional>
#include <memory>
#include <string>

#include "appflow/fitchwellsdkwrapper/api/IConsentLoadListener.h"
#include "appflow/fitchwellsdkwrapper/api/IConsentResultListener.h"
#include "appflow/userprivacy/RequestState.h"

namespace Velmora::UserPrivacy {
class GdprManager;
}

namespace Velmora::UserPrivacy::IabConsent {

// The privacy library's side of the consent library's certified form: preloads it at start-up,
// shows it for the consent flow or the settings screen, and sends the player's answer on as the
// targeted-ads answer before the caller hears that the form closed. One per GdprManager, which
// outlives it. The library's answers arrive on the main thread (the bridge hands them over).
class IabConsentManager {
public:
    using ConsentFinishedAction = std::function<void(bool finishedSuccessfully)>;

    explicit IabConsentManager(GdprManager& gdprManager);
    IabConsentManager(const IabConsentManager&) = delete;
    IabConsentManager& operator=(const IabConsentManager&) = delete;

    RequestState IabPopupPreloadState() const { return iabPopupPreloadState; }

    void Setup();
    void RequestConsentIfRequired(ConsentFinishedAction onConsentFinished);
    void ManageConsent(ConsentFinishedAction onConsentFinished);
    void LoadConsentIfNeeded();

    // The two listener roles of the consent library.
    void OnConsentLoaded();
    void OnLoadFailure(int32_t errorCode, const std::string& error);
    void OnConsentFinished(bool consentGiven);
    void OnResultFailure(int32_t errorCode, const std::string& error);

private:
    struct LoadListener;
    struct ResultListener;

    GdprManager& gdprManager;
    RequestState iabPopupPreloadState = RequestState::NotRequested;
    ConsentFinishedAction consentFinishedAction;
    std::shared_ptr<SDK::FitchwellSdkWrapper::API::IConsentLoadListener> loadListener;
    std::shared_ptr<SDK::FitchwellSdkWrapper::API::IConsentResultListener> resultListener;
};

}  // namespace Velmora::UserPrivacy::IabConsent
