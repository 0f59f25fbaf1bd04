/*
 * Turns amounts, enums and dictionaries into the forms that the attribution client or the log
 * takes. The functions keep no state; two of them log an error and return a fallback for an enum
 * value outside the known range, so a report can still go out.
 */
#include "analytics/attribution/implementations/AppsFlyerValues.h"

#include <fmt/format.h>

#include "analytics/attribution/AppsFlyerLogger.h"

namespace QV_AppsFlyer::Implementations {

// Rounds rather than cuts and adds no thousands separator: 4.5 gives "4.50" and 1234.567 gives
// "1234.57".
std::string AppsFlyerValues::Amount(double amount) { return fmt::format("{:.2f}", amount); }

int AppsFlyerValues::SupportedMediationNetwork(AppsFlyerMediationNetwork network) {
    const int value = static_cast<int>(network);
    // The range test holds only while the enumerators from GOOGLE_AD_MOB to UNITY are numbered
    // without gaps; 0 or 12 goes on to the fallback.
    if (value >= static_cast<int>(AppsFlyerMediationNetwork::GOOGLE_AD_MOB) && value <= static_cast<int>(AppsFlyerMediationNetwork::UNITY))
        return value;
    AppsFlyerLogger::LogError(fmt::format("{0} not supported", value));
    return static_cast<int>(AppsFlyerMediationNetwork::GOOGLE_AD_MOB);
}

std::string AppsFlyerValues::AdTypeText(AppsFlyerAdType adType) {
    switch (adType) {
        case AppsFlyerAdType::BANNER: return "banner";
        case AppsFlyerAdType::INTERSTITIAL: return "interstitial";
        case AppsFlyerAdType::REWARDED: return "rewarded";
    }
    AppsFlyerLogger::LogError(fmt::format("{0} not supported", static_cast<int>(adType)));
    return "unknown";
}

std::string AppsFlyerValues::AdsRevenueDescription(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue,
                                                   const std::string& currency, const std::string& adUnitId, const std::string& placementName,
                                                   AppsFlyerAdType adType) {
    // Enums are logged as numbers before any fallback, and the revenue is not rounded: 0.0123
    // stays 0.0123.
    return fmt::format("TrackAdsRevenueEvent - network: {0} - mediationNetwork: {1} - revenueAmount: {2} - revenueCurrency: {3} - "
                       "adUnitId: {4} - placementName: {5} - adType: {6}",
                       network, static_cast<int>(mediationNetwork), revenue, currency, adUnitId, placementName, static_cast<int>(adType));
}

Engine::Platform::AttributionValues AppsFlyerValues::FromDictionary(const StringDictionary& parameters) {
    return Engine::Platform::AttributionValues(parameters.begin(), parameters.end());
}

}  // namespace QV_AppsFlyer::Implementations
