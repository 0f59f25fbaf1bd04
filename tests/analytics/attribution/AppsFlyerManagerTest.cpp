/*
 * Tests the attribution manager with a fake client that records each call by name and arguments.
 * The manager must be given a key and a client, then initialized, then started; the fixture does
 * the first part and StartLive the rest. Calls go down to the fake client, and its answers come
 * back some frames later through the receiver, where the recording manager collects them. Purchase
 * validations run one at a time under a time limit, so several tests steer the clock closely.
 */
#include "analytics/attribution/AppsFlyerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/attribution/AppsFlyerLogger.h"
#include "platform/attribution/AttributionCallbackNames.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "tests/analytics/attribution/RecordingAppsFlyerManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace QV_AppsFlyer {
namespace {

using Engine::Platform::FakeAttributionClient;
using Testing::RecordingAppsFlyerManager;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;
using Strings = std::vector<std::string>;
using Verification = RecordingAppsFlyerManager::Verification;

// The manager lives in the engine's object, and the fixture holds only a reference to it. The
// client is shared, so a test can still change its answers after the manager has received it.
struct AppsFlyerManagerFixture : ::testing::Test {
    FoundationPlayer player;
    LogCapture log;
    std::shared_ptr<FakeAttributionClient> client = std::make_shared<FakeAttributionClient>();
    RecordingAppsFlyerManager& manager = Engine::Object::Create("Attribution").AddComponent<RecordingAppsFlyerManager>();

    AppsFlyerManagerFixture() {
        // The log switch is static and one test turns it off, so it is set again for each test.
        AppsFlyerLogger::SetLogsEnabled(true);
        manager.SetDevKey("dev-key-123");
        manager.SetAttributionClient(client);
    }

    void StartLive() {
        // The empty last argument is the user id: with no id, the client is never told about a
        // customer.
        manager.Initialize("public-key-456", "987654", "com.example.app", "");
        manager.StartSdk();
    }

    // The two named parameters that a validation passes on to the client as signature and data.
    Velmora::Core::GenericParameters Purchase() const {
        Velmora::Core::GenericParameters purchase;
        purchase.AddParameter("googlePurchaseSignature", std::string("sig"));
        purchase.AddParameter("googlePurchaseData", std::string("data"));
        return purchase;
    }
};

TEST_F(AppsFlyerManagerFixture, LiveStartSetsUpTheClientOnceAndCallsBeforeInitialiseAreDropped) {
    // Before Initialize these calls vanish: they are neither sent nor saved, as the missing event
    // further down shows.
    manager.TrackCustomEvent("early", {});
    manager.StartSdk();
    EXPECT_TRUE(client->Calls().empty());

    StartLive();
    // The first values win. Were the second call to take effect, the application id would change
    // and a customer id would be set.
    manager.Initialize("other", "other", "other", "user");
    manager.StartSdk();

    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(manager.IsStarted());
    EXPECT_EQ(manager.GetApplicationId(), "com.example.app");
    ASSERT_EQ(client->CallsNamed("initSDK").size(), 1u);
    // The last argument is the name of the object that holds the manager, which is where the
    // client delivers its answers.
    EXPECT_EQ(client->CallsNamed("initSDK")[0].arguments, (Strings{"dev-key-123", "987654", "Attribution"}));
    EXPECT_EQ(client->CallsNamed("setIsDebug")[0].arguments, Strings{"false"});
    EXPECT_EQ(client->CallsNamed("enableTCFDataCollection")[0].arguments, Strings{"true"});
    EXPECT_EQ(client->CallsNamed("startSDK").size(), 1u);
    EXPECT_EQ(client->CallsNamed("startAdRevenue").size(), 1u);
    EXPECT_TRUE(client->CallsNamed("sendEvent").empty());
    EXPECT_TRUE(client->CallsNamed("setCustomerUserId").empty());
}

TEST_F(AppsFlyerManagerFixture, ANonLiveBuildOnlyLogsAndStillCountsAsStarted) {
    // The flag has to change before StartLive, because Initialize picks the implementation. A
    // non-live build then reports itself as started without a single call to the client.
    manager.live = false;
    StartLive();
    manager.TrackCustomEvent("login", {{"realm", "guest"}});
    manager.TrackInAppPurchaseEvent("coins_pack", 4.5, "EUR");

    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(manager.IsStarted());
    EXPECT_TRUE(client->Calls().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "APPSFLYER - FakeAppsFlyerImplementation initialized"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "APPSFLYER - FakeAppsFlyerImplementation started"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "APPSFLYER - TrackCustomEvent - eventName: login - parameters.Count: 1"));
}

TEST_F(AppsFlyerManagerFixture, PurchaseEventKeepsItsValuesInOrderAcrossTheManagerBoundary) {
    StartLive();
    // The manager takes (product, amount, currency); the implementation (product, currency, amount).
    manager.TrackInAppPurchaseEvent("coins_pack", 4.5, "EUR");
    ASSERT_EQ(client->CallsNamed("sendEvent").size(), 1u);
    // Revenue always carries two decimals here, so 4.5 is written as 4.50. The product goes out as
    // the content type, with a quantity of 1.
    EXPECT_EQ(client->CallsNamed("sendEvent")[0].arguments,
              (Strings{"af_purchase", "af_revenue=4.50", "af_currency=EUR", "af_quantity=1", "af_content_type=coins_pack"}));
}

TEST_F(AppsFlyerManagerFixture, CustomEventsWithoutValuesSendAnEmptySet) {
    StartLive();
    manager.TrackCustomEvent("sessions_duration_4500", {});
    EXPECT_EQ(client->CallsNamed("sendEvent")[0].arguments, Strings{"sessions_duration_4500"});
}

TEST_F(AppsFlyerManagerFixture, ValidationAnswersReachTheGameOnce) {
    struct Case {
        FakeAttributionClient::ValidationAnswer answer;
        bool success;
    };
    for (const Case& c : {Case{FakeAttributionClient::ValidationAnswer::Success, true}, Case{FakeAttributionClient::ValidationAnswer::Error, false}}) {
        manager.verifications.clear();
        client->validationAnswer = c.answer;
        client->validationText = "answer";
        // The manager is set up in the first pass only and reused in the second, so the second
        // case also shows that a finished validation leaves room for another.
        if (!manager.IsInitialized()) StartLive();
        manager.ValidateAndSendInAppPurchase("gems", 1.0, "USD", Purchase());
        player.StepFrames(3);
        EXPECT_EQ(manager.verifications, (std::vector<Verification>{{"gems", c.success, "answer"}}));
    }
    EXPECT_EQ(client->CallsNamed("validateAndSendInAppPurchase")[0].arguments, (Strings{"public-key-456", "sig", "data", "1.00", "USD"}));
}

TEST_F(AppsFlyerManagerFixture, ASecondValidationWhileOneRunsIsDropped) {
    client->validationAnswer = FakeAttributionClient::ValidationAnswer::Success;
    client->answerDelaySeconds = 2.0;
    StartLive();
    manager.ValidateAndSendInAppPurchase("gems", 1.0, "USD", Purchase());
    // This request ends without a call to the client and without an answer to the game, so a
    // caller must not wait for one.
    manager.ValidateAndSendInAppPurchase("coins", 2.0, "USD", {});
    player.StepSeconds(3.0, 0.1);
    // 3 s of stepping is enough for the 2 s answer, and only the first product is reported.
    EXPECT_EQ(client->CallsNamed("validateAndSendInAppPurchase").size(), 1u);
    EXPECT_EQ(manager.verifications, (std::vector<Verification>{{"gems", true, client->validationText}}));
}

TEST_F(AppsFlyerManagerFixture, ATimedOutValidationFailsAtTheLimitAndItsLateAnswerEndsNothingElse) {
    client->validationAnswer = FakeAttributionClient::ValidationAnswer::Success;
    // The answer is set to come 2 s after the limit of about 10 s: at 9.8 s nothing has been
    // reported, at 10.2 s the validation has failed.
    client->answerDelaySeconds = 12.0;
    StartLive();
    manager.ValidateAndSendInAppPurchase("gems", 1.0, "USD", Purchase());
    player.StepSeconds(9.8, 0.1);
    EXPECT_TRUE(manager.verifications.empty());
    player.StepSeconds(0.4, 0.1);
    EXPECT_EQ(manager.verifications, (std::vector<Verification>{{"gems", false, "TIMEOUT"}}));

    // The next validation runs while the first one's answer is still on its way.
    client->validationAnswer = FakeAttributionClient::ValidationAnswer::None;
    manager.ValidateAndSendInAppPurchase("coins", 2.0, "USD", {});
    // The clock reaches 12.2 s, past the late answer at 12 s. If that answer were matched to the
    // running validation, coins would end here with the result for gems.
    player.StepSeconds(2.0, 0.1);
    EXPECT_EQ(manager.verifications.size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "after its time-out ignored"));
    // Coins started at 10.2 s and the clock now reaches 20.7 s, so it has run for 10.5 s and fails
    // by its own limit.
    player.StepSeconds(8.5, 0.1);
    EXPECT_EQ(manager.verifications, (std::vector<Verification>{{"gems", false, "TIMEOUT"}, {"coins", false, "TIMEOUT"}}));
}

TEST_F(AppsFlyerManagerFixture, AnAnswerWithNoValidationRunningIsIgnored) {
    StartLive();
    client->Deliver(Engine::Platform::AttributionCallbackNames::ValidateReceiptSuccess, "stray");
    player.StepFrames(3);
    EXPECT_TRUE(manager.verifications.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no validation running ignored"));
}

TEST_F(AppsFlyerManagerFixture, AdRevenueReplacesUnsupportedNetworksAndAdTypes) {
    StartLive();
    // The value 0 is not a supported network and is replaced by 1, while the ad type stays valid.
    // The next call does the reverse: a valid network with an unknown ad type. Neither event is
    // dropped.
    manager.TrackAdsRevenueEvent("admob", static_cast<AppsFlyerMediationNetwork>(0), 0.25, "USD", "unit", "menu", AppsFlyerAdType::BANNER);
    manager.TrackAdsRevenueEvent("max", AppsFlyerMediationNetwork::UNITY, 0.5, "USD", "unit", "menu", static_cast<AppsFlyerAdType>(7));
    const auto revenue = client->CallsNamed("logAdRevenue");
    ASSERT_EQ(revenue.size(), 2u);
    // Unlike purchases, ad revenue keeps its own number of decimals, which matters for amounts far
    // below a cent.
    EXPECT_EQ(revenue[0].arguments, (Strings{"admob", "1", "0.25", "USD", "ad_unit=unit", "placement=menu", "ad_type=banner"}));
    EXPECT_EQ(revenue[1].arguments, (Strings{"max", "11", "0.5", "USD", "ad_unit=unit", "placement=menu", "ad_type=unknown"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "APPSFLYER - 0 not supported"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "APPSFLYER - 7 not supported"));
}

TEST_F(AppsFlyerManagerFixture, ConversionDataReachesTheGameThroughTheReceiver) {
    client->conversionData = R"({"media_source":"ads"})";
    StartLive();
    // The data does not arrive during the start itself, so the game has to be ready for it some
    // frames later.
    EXPECT_TRUE(manager.conversions.empty());
    player.StepFrames(3);
    EXPECT_EQ(manager.conversions, Strings{R"({"media_source":"ads"})"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, R"(APPSFLYER - onConversionDataSuccess: {"media_source":"ads"})"));
}

TEST_F(AppsFlyerManagerFixture, CrossPromotionCallsCarryTheRecord) {
    StartLive();
    manager.AttributeAndOpenStore(AttributionData{"123", "spring", {{"pid", "Cross Promo"}}});
    manager.RecordCrossPromoteImpression(AttributionData{"123", "spring", {}});
    // Extra parameters follow the application id and the campaign as name=value; with an empty set
    // nothing is added.
    EXPECT_EQ(client->CallsNamed("attributeAndOpenStore")[0].arguments, (Strings{"123", "spring", "pid=Cross Promo"}));
    EXPECT_EQ(client->CallsNamed("recordCrossPromoteImpression")[0].arguments, (Strings{"123", "spring"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "APPSFLYER - AttributeAndOpenStore - appId: 123 - campaign: spring - parameters.Count: 1"));
}

TEST_F(AppsFlyerManagerFixture, LogsOnlyWhenEnabled) {
    AppsFlyerLogger::SetLogsEnabled(false);
    AppsFlyerLogger::SetLogger(nullptr);
    StartLive();
    // Searching for the prefix in each line leaves room for log lines from other parts of the
    // engine.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("APPSFLYER - "), std::string::npos) << line.text;
}

}  // namespace
}  // namespace QV_AppsFlyer
