#pragma once

#include <string>

#include "analytics/attribution/AppsFlyerAdType.h"
#include "analytics/attribution/AppsFlyerMediationNetwork.h"
#include "analytics/attribution/implementations/AppsFlyerImplementation.h"

namespace QV_AppsFlyer::Implementations {

// How the wrapper's values become the attribution client's.
class AppsFlyerValues {
public:
    // Two decimals with a point, whatever the locale.
    static std::string Amount(double amount);
    // Networks 1 to 11 as they are; any other is logged as not supported and becomes 1.
    static int SupportedMediationNetwork(AppsFlyerMediationNetwork network);
    // "banner", "interstitial", "rewarded"; any other is logged as not supported and is "unknown".
    static std::string AdTypeText(AppsFlyerAdType adType);
    // The log line of an ad-revenue report, values as given.
    static std::string AdsRevenueDescription(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue,
                                             const std::string& currency, const std::string& adUnitId, const std::string& placementName,
                                             AppsFlyerAdType adType);
    static Engine::Platform::AttributionValues FromDictionary(const StringDictionary& parameters);
};

}  // namespace QV_AppsFlyer::Implementations
