/*
 * Declares the common set of attribution calls that the live and the log-only implementation both
 * provide, so that code holding this type need not know which one it has. Initialize comes first,
 * because the live implementation takes its client from the data passed there, and StartSdk and
 * the tracking calls then use that client. No method returns a value: in the live implementation,
 * results such as a purchase check come back through the callbacks delegate in the initialization
 * data.
 */
#pragma once

#include <map>
#include <string>

#include "analytics/attribution/AppsFlyerAdType.h"
#include "analytics/attribution/AppsFlyerInitializationData.h"
#include "analytics/attribution/AppsFlyerMediationNetwork.h"
#include "foundation/reflection/GenericParameters.h"
#include "platform/attribution/AttributionValues.h"

namespace QV_AppsFlyer::Implementations {

using StringDictionary = std::map<std::string, std::string>;

// One way of carrying the wrapper's calls: to the attribution client, or only to the log.
class AppsFlyerImplementation {
public:
    virtual ~AppsFlyerImplementation() = default;
    virtual void Initialize(const AppsFlyerInitializationData& data) = 0;
    virtual void StartSdk() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsentData(const Engine::Platform::AttributionConsent& consent) = 0;
    virtual void TrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount) = 0;
    // The live implementation reads "googlePurchaseSignature" and "googlePurchaseData" from
    // extraParams; a value that is not a std::string counts as empty text.
    virtual void ValidateAndTrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount,
                                                    const Velmora::Core::GenericParameters& extraParams) = 0;
    virtual void TrackCustomEvent(const std::string& eventName, const StringDictionary& parameters) = 0;
    virtual void TrackAdsRevenueEvent(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue,
                                      const std::string& currency, const std::string& adUnitId, const std::string& placementName,
                                      AppsFlyerAdType adType) = 0;
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) = 0;
    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) = 0;
};

}  // namespace QV_AppsFlyer::Implementations
