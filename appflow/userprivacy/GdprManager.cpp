/*
 * Connects the consent service, its local cache and the game's popups. SetupGdpr subscribes to the
 * service and starts a fetch; the answer passes through ConsentsAndPoliciesResponseListeners to
 * OnResponse, which fills Consent and then sets the state that GdprState polls. Popups run the
 * other way: the show method stores a callback, and the player's choice goes through
 * SetTargetedAdsConsent to the game, the service and that callback.
 */
#include "appflow/userprivacy/GdprManager.h"

#include <exception>
#include <utility>

#include "appflow/userprivacy/analytics/Events.h"
#include "appflow/userprivacy/serverless/GDPRServerlessImplementation.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tasks/SwitchToMainThread.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/logging/Debug.h"
#include "foundation/threading/ThreadDispatcher.h"

namespace Velmora::UserPrivacy {

using Analytics::Events;
using Services::GDPR;

namespace {
// The same manager and method give the same key, so Unsubscribe can find the lambda that was
// subscribed under it.
Engine::SubscriberKey ResponseKey(const GdprManager* manager) { return Engine::SubscriberKey::ForMethod(manager, &GdprManager::ConsentsAndPoliciesResponseListeners); }
}  // namespace

// Fields are initialised in their declared order, so AccountDeletion copies the deletion pointer
// before the private field moves it away; declaring that field first would hand AccountDeletion a
// null pointer.
GdprManager::GdprManager(std::shared_ptr<IUserPrivacyImplementation> userPrivacyImplementation_,
                         std::shared_ptr<IUserAccountDeletionImplementation> userAccountDeletionImplementation_,
                         CountryPrivacyData countryPrivacyData_)
    : AccountDeletion(std::make_shared<UserPrivacy::AccountDeletion>(userAccountDeletionImplementation_)),
      IabConsentManager(std::make_unique<IabConsent::IabConsentManager>(*this)),
      countryPrivacyData(std::move(countryPrivacyData_)),
      userPrivacyImplementation(std::move(userPrivacyImplementation_)),
      userAccountDeletionImplementation(std::move(userAccountDeletionImplementation_)) {}

// The listener list belongs to the service and outlives this object, so the entry is removed here.
GdprManager::~GdprManager() { GDPR::ConsentsAndPoliciesResponseListeners.Unsubscribe(ResponseKey(this)); }

// The shared owner is needed: without one weak_from_this gives an empty pointer, and the service's
// answers would be dropped.
std::shared_ptr<GdprManager> GdprManager::Create(Engine::DiContainer& container) {
    return std::make_shared<GdprManager>(container.Resolve<IUserPrivacyImplementation>(), container.Resolve<IUserAccountDeletionImplementation>(),
                                         *container.Resolve<CountryPrivacyData>());
}

void GdprManager::SetupGdpr(const std::string& userID, const std::string& gdprToken, bool useServerlessImpl) {
    if (userID.empty()) {
        // Without a user the service is never asked, and the consent state would wait for ever.
        Debug::LogError("[GdprManager] No user id: the consent service is not started.");
        fitchwellServerResponseState = RequestState::FinishedWithError;
        return;
    }
    // Only the serverless service may start without a token or a server address.
    if (gdprToken.empty() && !useServerlessImpl) return;
    if (useServerlessImpl) {
        GDPR::OverrideImplementation(std::make_shared<Serverless::GDPRServerlessImplementation>(countryPrivacyData));
    } else if (userPrivacyImplementation->GetFitchwellEndpoint().empty()) {
        return;
    }
    const bool setUp = GDPR::SetupWithCustomToken(userID, gdprToken, userPrivacyImplementation->GetFitchwellEndpoint(), "");
    GDPR::setUserConsentApiVersion(GDPR::UserConsentApiVersion::Version4);
    if (!setUp) return;
    // A repeated setup first drops the earlier subscription, so one answer is not handled twice.
    GDPR::ConsentsAndPoliciesResponseListeners.Unsubscribe(ResponseKey(this));
    std::weak_ptr<GdprManager> weak = weak_from_this();
    GDPR::ConsentsAndPoliciesResponseListeners.Subscribe(ResponseKey(this), [weak](GDPR::FetchConsentResult result, const std::vector<GDPR::ConsentData>& consents,
                                                                                   const std::vector<std::string>& policies) {
        if (auto alive = weak.lock()) alive->ConsentsAndPoliciesResponseListeners(result, consents, policies);
    });
    // Set before the fetch: an answer that arrives during the call already stores a finished
    // state, which a later assignment would overwrite with InProcess.
    fitchwellServerResponseState = RequestState::InProcess;
    GDPR::FetchCurrentConsentsAndPolicies(false);
}

void GdprManager::ConsentsAndPoliciesResponseListeners(GDPR::FetchConsentResult result, const std::vector<GDPR::ConsentData>& consentsData,
                                                       const std::vector<std::string>& policies) {
    if (Engine::TaskScheduler::IsMainThread()) {
        OnResponse(result, consentsData, policies);
        return;
    }
    std::weak_ptr<GdprManager> weak = weak_from_this();
    // The lists are captured by copy, because the references may end with the caller while this
    // runs later.
    Core::ThreadDispatcher::Invoke([weak, result, consentsData, policies] {
        if (auto alive = weak.lock()) alive->OnResponse(result, consentsData, policies);
    });
}

// A failed answer leaves the cache as it was. On success the state changes last, so a reader that
// sees FinishedWithSuccess finds the consents and policies already handed to the cache.
void GdprManager::OnResponse(GDPR::FetchConsentResult result, const std::vector<GDPR::ConsentData>& consentsData,
                             const std::vector<std::string>& policies) {
    if (result != GDPR::FetchConsentResult::Success) {
        fitchwellServerResponseState = RequestState::FinishedWithError;
        return;
    }
    Consent.SaveConsentsData(GDPR::FetchConsentResult::Success, consentsData);
    Consent.SavePolicies(GDPR::FetchConsentResult::Success, policies);
    fitchwellServerResponseState = RequestState::FinishedWithSuccess;
}

// The first call stores 1 and saves; later calls read 1 and return without saving again.
void GdprManager::AcceptPrivacyPolicy() {
    if (Engine::PlayerPrefs::GetInt(PrivacyPolicyConsentKey, 0) == 1) return;
    Engine::PlayerPrefs::SetInt(PrivacyPolicyConsentKey, 1);
    Engine::PlayerPrefs::Save();
}

void GdprManager::ShowIabCertifiedConsentPopup(SimpleBoolCallback onConsentFinished) {
    IabConsentManager->RequestConsentIfRequired(std::move(onConsentFinished));
}

// There is one callback slot, so showing another popup replaces the callback of the one before.
// The answer reaches it later through SetTargetedAdsConsent.
void GdprManager::ShowVelmoraConsentPopup(SimpleBoolCallback closeCallback) {
    onCloseCallback = std::move(closeCallback);
    std::weak_ptr<GdprManager> weak = weak_from_this();
    userPrivacyImplementation->ShowGDPRPopup([weak] { if (auto alive = weak.lock()) alive->AcceptTargetedAds(); },
                                             [weak] { if (auto alive = weak.lock()) alive->RejectTargetedAds(); });
}

void GdprManager::ShowTargetedAdsConsentRevokePopup(SimpleBoolCallback closeCallback) {
    onCloseCallback = std::move(closeCallback);
    std::weak_ptr<GdprManager> weak = weak_from_this();
    // The popup's keep choice counts as accepting and its revoke choice as rejecting.
    userPrivacyImplementation->ShowConsentRevokePopup([weak] { if (auto alive = weak.lock()) alive->AcceptTargetedAds(); },
                                                      [weak] { if (auto alive = weak.lock()) alive->RejectTargetedAds(); });
}

Engine::Task<void> GdprManager::SetTargetedAdsConsent(bool consent) {
    // Holds the manager alive across the thread switch, as the coroutine itself keeps just a raw
    // this.
    const auto self = shared_from_this();
    if (!Engine::TaskScheduler::IsMainThread()) co_await Engine::SwitchToMainThread();
    // The game hears first, the service second and the popup's opener last, so the opener goes on
    // after the answer has been handed over. The service's reply does not hold back the callback.
    userPrivacyImplementation->OnSetGDPRConsent(consent);
    (void)Consent.SetUserAnswer(GDPR::ConsentType::TargetedAds, consent);
    if (onCloseCallback) onCloseCallback(consent);
}

void GdprManager::AcceptTargetedAds() { SetTargetedAdsConsent(true).Forget(); }

void GdprManager::RejectTargetedAds() { SetTargetedAdsConsent(false).Forget(); }

// The result tells whether the popup was shown and answered, not what was answered: a rejection
// also gives true. False means the popup was not shown.
Engine::Task<bool> GdprManager::TryShowVelmoraConsentRewardVideoInteraction() {
    if (userPrivacyImplementation->ShowTargetedAdsPopupAtStart() || !userPrivacyImplementation->ContainsAds() || !Consent.ShouldAskVelmoraConsent()) {
        co_return false;
    }
    Events::ReportPrivacyEvents(Events::TargetedAds::TargetedAdsOfferWallContext, Events::ImpressionStep, std::nullopt);
    Engine::TaskCompletionSource<bool> closed;
    ShowVelmoraConsentPopup([closed](bool answer) mutable {
        Events::ReportPrivacyEvents(Events::TargetedAds::TargetedAdsOfferWallContext, Events::ClickStep, Events::AdPermissionResult(answer));
        closed.TrySetResult(true);
    });
    co_return co_await closed.GetTask();
}

}  // namespace Velmora::UserPrivacy
