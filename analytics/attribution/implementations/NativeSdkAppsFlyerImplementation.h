#pragma once

#include <memory>
#include <string>

#include "analytics/attribution/AppsFlyerCallbackDelegate.h"
#include "analytics/attribution/implementations/AppsFlyerImplementation.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeOut.h"
#include "foundation/time/TimeOutListener.h"

namespace QV_AppsFlyer::Implementations {

// The live implementation: calls the attribution client and hands its answers to the game.
// One purchase validation runs at a time, ended by its answer or by the time-out on the game
// clock. The client answers validations in the order asked, one text each, so an answer owed
// to a validation that already timed out is recognised, logged and dropped: it never ends the
// next one. Create it with std::make_shared. Main thread.
class NativeSdkAppsFlyerImplementation final : public AppsFlyerImplementation,
                                               public AppsFlyerCallbackDelegate,
                                               public Velmora::Core::TimeOutListener,
                                               public std::enable_shared_from_this<NativeSdkAppsFlyerImplementation> {
public:
    static constexpr const char* TimeOutId = "appsflyer_verification";
    static constexpr const char* TimeOutResult = "TIMEOUT";

    void Initialize(const AppsFlyerInitializationData& data) override;
    void StartSdk() override;
    void SetUserId(const std::string& userId) override;
    void SetConsentData(const Engine::Platform::AttributionConsent& consent) override;
    void TrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount) override;
    void ValidateAndTrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount,
                                            const Velmora::Core::GenericParameters& extraParams) override;
    void TrackCustomEvent(const std::string& eventName, const StringDictionary& parameters) override;
    void TrackAdsRevenueEvent(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue,
                              const std::string& currency, const std::string& adUnitId, const std::string& placementName,
                              AppsFlyerAdType adType) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) override;
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) override;

    void OnPurchaseValidationSuccess(const std::string& result) override;
    void OnPurchaseValidationFail(const std::string& error) override;
    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttributionSuccess(const std::string& attributionData) override;
    void OnAppOpenAttributionFail(const std::string& error) override;
    void OnOpenStoreLinkGenerated(const std::string& link) override;

    void OnTimeOut(const std::string& timeoutId) override;

private:
    void OnValidationResult(bool success, const std::string& result);
    void OnClientValidationAnswer(bool success, const std::string& result);
    Engine::Object* ReceiverObject() const;

    Engine::Ref<AppsFlyerCallbackReceiver> callbackComponent;
    std::string androidPublicKey;
    std::string productIdInVerification;
    // Validations that timed out and whose answer the client still owes.
    int answersOwedToTimedOutValidations = 0;
    Velmora::Core::TimeOut purchaseVerificationTimeout{TimeOutId};
    GameCallbacksDelegate* gameCallbacksDelegate = nullptr;
    std::shared_ptr<Engine::Platform::IAttributionClient> client;
};

}  // namespace QV_AppsFlyer::Implementations
