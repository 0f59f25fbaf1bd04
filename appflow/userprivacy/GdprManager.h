/*
 * Ties the consent cache, the certified form and the game's own popups to one shared object.
 * SetupGdpr comes first; FitchwellServerResponseState then tells when the fetch has finished, and
 * the show methods report the player's choice through their callbacks. The object must be owned by
 * a shared_ptr, since its callbacks use weak_from_this and SetTargetedAdsConsent uses
 * shared_from_this, which throws without an owner.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appflow/services/consent/GDPR.h"
#include "appflow/userprivacy/AccountDeletion.h"
#include "appflow/userprivacy/ConsentManager.h"
#include "appflow/userprivacy/CountryPrivacyData.h"
#include "appflow/userprivacy/IUserAccountDeletionImplementation.h"
#include "appflow/userprivacy/IUserPrivacyImplementation.h"
#include "appflow/userprivacy/RequestState.h"
#include "appflow/userprivacy/iabconsent/IabConsentManager.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/Task.h"

namespace Velmora::UserPrivacy {

// The privacy facade: starts the consent service, caches its answers, records the acceptance of
// the privacy policy, sends the player's answers and owns the certified-form bridge and the
// account-deletion flow. One per container. Main thread; the service's answers are handed to
// the main thread before they touch the cache.
class GdprManager : public std::enable_shared_from_this<GdprManager> {
public:
    using SimpleBoolCallback = std::function<void(bool)>;

    // The stored name of the acceptance flag, where 1 means accepted; a changed name would lose
    // acceptances already saved on devices.
    static constexpr const char* PrivacyPolicyConsentKey = "privacyPolicyConsentServerResponse";

    GdprManager(std::shared_ptr<IUserPrivacyImplementation> userPrivacyImplementation,
                std::shared_ptr<IUserAccountDeletionImplementation> userAccountDeletionImplementation, CountryPrivacyData countryPrivacyData);
    ~GdprManager();
    // The listener subscription is keyed by this object's address, so a copy could not take it
    // over.
    GdprManager(const GdprManager&) = delete;
    GdprManager& operator=(const GdprManager&) = delete;
    static std::shared_ptr<GdprManager> Create(Engine::DiContainer& container);

    ConsentManager Consent;
    std::shared_ptr<UserPrivacy::AccountDeletion> AccountDeletion;
    std::unique_ptr<IabConsent::IabConsentManager> IabConsentManager;

    RequestState FitchwellServerResponseState() const { return fitchwellServerResponseState; }

    void SetupGdpr(const std::string& userID, const std::string& gdprToken, bool useServerlessImpl);
    static void AcceptPrivacyPolicy();
    void ShowIabCertifiedConsentPopup(SimpleBoolCallback onConsentFinished);
    void ShowVelmoraConsentPopup(SimpleBoolCallback closeCallback);
    void ShowTargetedAdsConsentRevokePopup(SimpleBoolCallback closeCallback);
    Engine::Task<void> SetTargetedAdsConsent(bool consent);
    void AcceptTargetedAds();
    void RejectTargetedAds();
    Engine::Task<bool> TryShowVelmoraConsentRewardVideoInteraction();
    // May be called off the main thread; it then copies the answer and queues OnResponse.
    void ConsentsAndPoliciesResponseListeners(Services::GDPR::FetchConsentResult result,
                                              const std::vector<Services::GDPR::ConsentData>& consentsData,
                                              const std::vector<std::string>& policies);

private:
    // Must run on the main thread, as it writes the cache and the request state.
    void OnResponse(Services::GDPR::FetchConsentResult result, const std::vector<Services::GDPR::ConsentData>& consentsData,
                    const std::vector<std::string>& policies);

    // Kept so that each setup asking for the serverless service can build one from it.
    CountryPrivacyData countryPrivacyData;
    // Goes to InProcess when a fetch starts and to a finished value on the answer; an empty user
    // id sets FinishedWithError straight away.
    RequestState fitchwellServerResponseState = RequestState::NotRequested;
    std::shared_ptr<IUserPrivacyImplementation> userPrivacyImplementation;
    std::shared_ptr<IUserAccountDeletionImplementation> userAccountDeletionImplementation;
    SimpleBoolCallback onCloseCallback;
};

}  // namespace Velmora::UserPrivacy
