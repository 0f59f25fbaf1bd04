/*
 * Provides a concrete wrapper manager whose settings are fixed or set by the test. It is also its
 * own callback delegate, so purchase verifications and successful conversion data coming back from
 * the wrapper land in public lists, in order of arrival. The remaining callbacks are accepted and
 * dropped.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/attribution/AppsFlyerManager.h"
#include "platform/attribution/FakeAttributionClient.h"

namespace QV_AppsFlyer::Testing {

// A wrapper manager for tests: live or not as told, answering the game's callbacks into lists.
class RecordingAppsFlyerManager final : public AppsFlyerManager<RecordingAppsFlyerManager>, public QV_AppsFlyer::GameCallbacksDelegate {
public:
    static constexpr std::string_view TypeFullName = "QV_AppsFlyer.Testing.RecordingAppsFlyerManager";

    // Comparable as a whole, so a test can check the product, outcome and result text together.
    struct Verification {
        std::string productId;
        bool success;
        std::string result;
        bool operator==(const Verification&) const = default;
    };

    // Read again on each IsInLiveEnvironment call, so a test that needs a non-live manager must
    // clear it before the wrapper asks.
    bool live = true;
    std::vector<Verification> verifications;
    std::vector<std::string> conversions;

    bool IsInLiveEnvironment() override { return live; }
    bool CollectTCFDataFromCMP() override { return true; }
    float PurchaseVerificationTimeoutSeconds() override { return 10.0f; }
    int IOSATTAuthorizationWaitingTimeoutSeconds() override { return 0; }
    // The return type is qualified because this method has the same name and hides the type inside
    // the class.
    QV_AppsFlyer::GameCallbacksDelegate* GameCallbacksDelegate() override { return this; }

    void OnPurchaseVerificationResult(const std::string& productId, bool success, const std::string& result) override {
        verifications.push_back({productId, success, result});
    }
    void OnConversionDataSuccess(const std::string& conversionData) override { conversions.push_back(conversionData); }
    void OnConversionDataFail(const std::string&) override {}
    void OnAppOpenAttributionSuccess(const std::string&) override {}
    void OnAppOpenAttributionFail(const std::string&) override {}
    void OnOpenStoreLinkGenerated(const std::string&) override {}
};

}  // namespace QV_AppsFlyer::Testing
