/*
 * Gives a game one entry point to attribution, whichever implementation is behind it. Initialize
 * chooses the implementation, gathers the configuration and the subclass's answers into
 * AppsFlyerInitializationData, and hands that over. StartSdk follows as a separate step, and the
 * tracking, consent and cross-promotion calls pass straight through to the implementation. The
 * order is: SetDevKey and SetAttributionClient, Initialize, then StartSdk.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/attribution/AppsFlyerCallbackReceiver.h"
#include "analytics/attribution/AttributionData.h"
#include "analytics/attribution/GameCallbacksDelegate.h"
#include "analytics/attribution/implementations/AppsFlyerImplementation.h"
#include "analytics/attribution/implementations/FakeAppsFlyerImplementation.h"
#include "analytics/attribution/implementations/NativeSdkAppsFlyerImplementation.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "platform/attribution/DesktopAttributionClient.h"

namespace QV_AppsFlyer {

// Base of a game's attribution manager (T is the manager itself). Initialize picks the live
// implementation (the attribution client) or the logging-only one and sets it up once; StartSdk
// starts it once. Every other call is forwarded once initialised and dropped before. The
// developer key comes from the scene's configuration and is never logged. Main thread.
template <class T>
class AppsFlyerManager : public Velmora::Core::SingletonBehaviour<T> {
public:
    using StringDictionary = Implementations::StringDictionary;

    // Configuration, set when the scene is built.
    void SetDevKey(std::string key) { devKey = std::move(key); }
    // The client the live implementation talks to; the desktop's unless a test gives another.
    void SetAttributionClient(std::shared_ptr<Engine::Platform::IAttributionClient> client) { attributionClient = std::move(client); }

    void Initialize(const std::string& androidPublicKey, const std::string& iOSAppId_, const std::string& androidAppId_,
                    const std::string& userId) {
        // A second call changes nothing, even when it brings other ids or another user.
        if (initialized) return;
        iOSAppId = iOSAppId_;
        androidAppId = androidAppId_;
        // Asked once and kept, so the implementation chosen and the flag handed to it agree. A
        // later change of the subclass's answer does not swap the implementation.
        const bool live = IsInLiveEnvironment();
        if (live) {
            implementation = std::make_shared<Implementations::NativeSdkAppsFlyerImplementation>();
        } else {
            implementation = std::make_shared<Implementations::FakeAppsFlyerImplementation>();
        }
        // The user id is set before the implementation's own Initialize runs. An empty id counts
        // as none and is not passed on.
        if (!userId.empty()) implementation->SetUserId(userId);
        AppsFlyerInitializationData data;
        data.devKey = devKey;
        data.androidPublicKey = androidPublicKey;
        data.iOSAppId = iOSAppId;
        // A plain pointer: the receiver is a component of this manager's object, and the data does
        // not own it.
        data.callbackComponent = &Receiver();
        data.isInLiveEnvironment = live;
        data.gameCallbacksDelegate = GameCallbacksDelegate();
        data.purchaseVerificationTimeoutSeconds = PurchaseVerificationTimeoutSeconds();
        data.iOSATTAuthorizationWaitingTimeoutSeconds = IOSATTAuthorizationWaitingTimeoutSeconds();
        data.collectTCFDataFromCMP = CollectTCFDataFromCMP();
        // The shared pointer is copied here, so a client given to SetAttributionClient after this
        // point does not reach the implementation.
        data.client = attributionClient;
        implementation->Initialize(data);
        // Set last, so a StartSdk call made while the implementation is still initialising does
        // nothing.
        initialized = true;
    }

    void StartSdk() {
        // A call before Initialize is not remembered: StartSdk has to be called again afterwards.
        if (started || !initialized) return;
        implementation->StartSdk();
        started = true;
    }

    bool IsInitialized() const { return initialized; }
    bool IsStarted() const { return started; }

    // Changes the user after Initialize. Before it there is no implementation to hold the id, so
    // the first id belongs in Initialize's userId argument.
    void SetUserId(const std::string& userId) {
        if (implementation) implementation->SetUserId(userId);
    }
    void TrackInAppPurchaseEvent(const std::string& productId, double amount, const std::string& currencyCode) {
        // Callers give the amount before the currency, while the implementation takes the currency
        // first. ValidateAndSendInAppPurchase swaps them in the same way.
        if (implementation) implementation->TrackInAppPurchaseEvent(productId, currencyCode, amount);
    }
    void ValidateAndSendInAppPurchase(const std::string& productId, double amount, const std::string& currencyCode,
                                      const Velmora::Core::GenericParameters& extraParams) {
        if (implementation) implementation->ValidateAndTrackInAppPurchaseEvent(productId, currencyCode, amount, extraParams);
    }
    virtual void TrackCustomEvent(const std::string& eventName, const StringDictionary& parameters) {
        if (implementation) implementation->TrackCustomEvent(eventName, parameters);
    }
    void TrackAdsRevenueEvent(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue, const std::string& currency,
                              const std::string& adUnitId, const std::string& placementName, AppsFlyerAdType adType) {
        if (implementation) implementation->TrackAdsRevenueEvent(network, mediationNetwork, revenue, currency, adUnitId, placementName, adType);
    }
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) {
        if (implementation) implementation->AttributeAndOpenStore(appId, campaign, parameters);
    }
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) {
        if (implementation) implementation->RecordCrossPromoteImpression(appId, campaign, parameters);
    }
    // Unpacks the data into the three-argument overload, so both forms share one check for an
    // implementation. CreateAttributionData in AttributionUseCase makes such data.
    void AttributeAndOpenStore(const AttributionData& data) { AttributeAndOpenStore(data.DestinationAppId, data.CampaignId, data.Parameters); }
    void RecordCrossPromoteImpression(const AttributionData& data) {
        RecordCrossPromoteImpression(data.DestinationAppId, data.CampaignId, data.Parameters);
    }
    void SetConsentData(const Engine::Platform::AttributionConsent& consent) {
        if (implementation) implementation->SetConsentData(consent);
    }
    // The Android id given to Initialize, and empty until then. Cross-promotion placements send it
    // as their site id.
    const std::string& GetApplicationId() const { return androidAppId; }

    // Initialize asks the subclass for these five answers, so they must be ready before it is
    // called.
    virtual bool IsInLiveEnvironment() = 0;
    virtual bool CollectTCFDataFromCMP() = 0;
    virtual float PurchaseVerificationTimeoutSeconds() = 0;
    virtual int IOSATTAuthorizationWaitingTimeoutSeconds() = 0;
    // Inside this class the method's name hides the type of the same name, so the return type
    // needs its namespace.
    virtual QV_AppsFlyer::GameCallbacksDelegate* GameCallbacksDelegate() = 0;

private:
    // Reuses a receiver already on the manager's object and adds one only when there is none, so
    // this method does not put a second one beside it.
    AppsFlyerCallbackReceiver& Receiver() {
        Engine::Object& object = this->GetObject();
        if (auto* existing = object.template GetComponent<AppsFlyerCallbackReceiver>()) return *existing;
        return object.template AddComponent<AppsFlyerCallbackReceiver>();
    }

    // Null until Initialize; the forwarding methods test this pointer rather than the initialized
    // flag.
    std::shared_ptr<Implementations::AppsFlyerImplementation> implementation;
    std::string devKey;
    std::string iOSAppId;
    std::string androidAppId;
    bool initialized = false;
    bool started = false;
    std::shared_ptr<Engine::Platform::IAttributionClient> attributionClient = std::make_shared<Engine::Platform::DesktopAttributionClient>();
};

}  // namespace QV_AppsFlyer
