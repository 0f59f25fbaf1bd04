/*
 * Writes a log line for each call and does nothing else. The object holds no state, so no call
 * depends on an earlier one and any order works, even tracking before Initialize. The ad-revenue
 * line comes from the same AppsFlyerValues function that the live implementation logs with, so the
 * two read alike.
 */
#include "analytics/attribution/implementations/FakeAppsFlyerImplementation.h"

#include <fmt/format.h>

#include "analytics/attribution/AppsFlyerLogger.h"
#include "analytics/attribution/implementations/AppsFlyerValues.h"

namespace QV_AppsFlyer::Implementations {

// The data is left unread, so a null client or callback component in it makes no difference here.
void FakeAppsFlyerImplementation::Initialize(const AppsFlyerInitializationData&) {
    AppsFlyerLogger::Log("FakeAppsFlyerImplementation initialized");
}

void FakeAppsFlyerImplementation::StartSdk() { AppsFlyerLogger::Log("FakeAppsFlyerImplementation started"); }

void FakeAppsFlyerImplementation::SetUserId(const std::string& userId) { AppsFlyerLogger::Log("SetUserId - userId: " + userId); }

void FakeAppsFlyerImplementation::SetConsentData(const Engine::Platform::AttributionConsent& consent) {
    AppsFlyerLogger::Log(fmt::format("SetConsentData - isUserSubjectToGDPR: {0} - hasConsentForDataUsage: {1} - hasConsentForAdsPersonalization: {2}",
                                     consent.isUserSubjectToGDPR, consent.hasConsentForDataUsage, consent.hasConsentForAdsPersonalization));
}

void FakeAppsFlyerImplementation::TrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount) {
    // The amount is printed in its shortest form, so 4.5 is logged as 4.5, while the live
    // implementation sends "4.50" to its client.
    AppsFlyerLogger::Log(fmt::format("TrackInAppPurchaseEvent - productId: {0} - currencyCode: {1} - amount: {2}", productId, currencyCode, amount));
}

// Each call is logged, even one right after another: there is no running validation that could
// block it, no time-out is started and extraParams is ignored.
void FakeAppsFlyerImplementation::ValidateAndTrackInAppPurchaseEvent(const std::string& productId, const std::string& currencyCode, double amount,
                                                                     const Velmora::Core::GenericParameters&) {
    AppsFlyerLogger::Log(
        fmt::format("ValidateAndTrackInAppPurchaseEvent - productId: {0} - currencyCode: {1} - amount: {2}", productId, currencyCode, amount));
}

void FakeAppsFlyerImplementation::TrackCustomEvent(const std::string& eventName, const StringDictionary& parameters) {
    // Only the number of parameters is logged, so their keys and values can't be checked from this
    // line.
    AppsFlyerLogger::Log(fmt::format("TrackCustomEvent - eventName: {0} - parameters.Count: {1}", eventName, parameters.size()));
}

void FakeAppsFlyerImplementation::TrackAdsRevenueEvent(const std::string& network, AppsFlyerMediationNetwork mediationNetwork, double revenue,
                                                       const std::string& currency, const std::string& adUnitId, const std::string& placementName,
                                                       AppsFlyerAdType adType) {
    // An unsupported network or ad type shows up as its plain number, without the error that
    // AppsFlyerValues logs for it on the live path.
    AppsFlyerLogger::Log(AppsFlyerValues::AdsRevenueDescription(network, mediationNetwork, revenue, currency, adUnitId, placementName, adType));
}

void FakeAppsFlyerImplementation::AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const StringDictionary& parameters) {
    AppsFlyerLogger::Log(fmt::format("AttributeAndOpenStore - appId: {0} - campaign: {1} - parameters.Count: {2}", appId, campaign, parameters.size()));
}

void FakeAppsFlyerImplementation::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                               const StringDictionary& parameters) {
    AppsFlyerLogger::Log(
        fmt::format("RecordCrossPromoteImpression - appId: {0} - campaign: {1} - parameters.Count: {2}", appId, campaign, parameters.size()));
}

}  // namespace QV_AppsFlyer::Implementations
