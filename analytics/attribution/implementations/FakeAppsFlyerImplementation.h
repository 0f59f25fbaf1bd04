/*
 * Declares the log-only counterpart of the live implementation, with the same calls but no fields
 * of its own, so it needs no shared ownership and no set-up before use.
 */
#pragma once

#include "analytics/attribution/implementations/AppsFlyerImplementation.h"

namespace QV_AppsFlyer::Implementations {

// The implementation of builds that are not live: every call is only logged, nothing reaches
// the attribution client and nothing ever calls back.
class FakeAppsFlyerImplementation final : public AppsFlyerImplementation {
public:
    // Keeps nothing from data, so the callbacks delegate in it is neither stored nor called.
    void Initialize(const AppsFlyerInitializationData& data) override;
    void StartSdk() override;
    void SetUserId(const std::string& userId) override;
    void SetConsentData(const Engine::Platform::AttributionConsent& consent) override;
    void TrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount) override;
    // Code that waits for OnPurchaseVerificationResult gets no answer from this class, not even
    // the "TIMEOUT" failure that the live implementation reports when the client stays silent.
    void ValidateAndTrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount,
                                            const Velmora::Core::GenericParameters& extraParams) override;
    void TrackCustomEvent(const std::string& eventName, const StringDictionary& parameters) override;
    void TrackAdsRevenueEvent(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue,
                              const std::string& currency, const std::string& adUnitId, const std::string& placementName,
                              AppsFlyerAdType adType) override;
    // No store is opened and no link is reported through OnOpenStoreLinkGenerated.
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) override;
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) override;
};

}  // namespace QV_AppsFlyer::Implementations
