/*
 * Runs the game's attribution manager in a headless player, with a fake client that records calls
 * and fake game services that supply consent, build type and analytics state. The usual path is
 * Boot, then the consent state, an answer set from another thread, and frames that let the manager
 * notice it and start the client. Server replies and stepped play time then lead to login and
 * session events, whose sent marks are kept in PlayerPrefs under AF_SAVEDATA. The tests check when
 * the client may start, that events go out once, and what survives between runs.
 */
#include "analytics/attribution/game/GameAppsflyerManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analytics/attribution/AppsFlyerLogger.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/attribution/AttributionCallbackNames.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace Velmora::Appsflyer {
namespace {

using Engine::Platform::FakeAttributionClient;
using Velmora::Core::Testing::FoundationPlayer;
using Velmora::Core::Testing::LogCapture;
using Strings = std::vector<std::string>;

// Empty types that serve only as identities: one is returned as the consent state's type, the
// other marks a server reply inside std::any.
struct ConsentStateTag {};
struct ServerReplyTag {};

// The app flow, build and analytics as the manager sees them; the consent answer may be set
// from another thread, as the consent library answers.
struct FakeGameServices final : IAppsflyerGameServices {
    // The optional fields keep "absent" distinct from an empty text, and the defaulted comparison
    // lets a test check a whole report at once.
    struct UaReport {
        std::optional<std::string> adGroup;
        std::string adId;
        std::optional<std::string> campaign;
        std::string network;
        bool operator==(const UaReport&) const = default;
    };

    // Atomic because a worker thread writes it while the manager reads it from the player's
    // frames.
    std::atomic<ConsentServiceAnswer> answer{ConsentServiceAnswer::Waiting};
    bool iabCertified = false;
    bool production = true;
    bool analyticsStarted = false;
    // Counts questions about the popup type asked while the answer is still Waiting; the consent
    // test requires zero. It is mutable because the query that raises it is const.
    mutable int popupTypeAskedBeforeAnswer = 0;
    std::vector<UaReport> reports;

    std::type_index ConsentStateType() const override { return typeid(ConsentStateTag); }
    ConsentServiceAnswer ConsentAnswer() const override { return answer.load(); }
    bool IsPopupConsentTypeIabCertified() const override {
        if (answer.load() == ConsentServiceAnswer::Waiting) ++popupTypeAskedBeforeAnswer;
        return iabCertified;
    }
    bool IsProductionBuild() const override { return production; }
    bool IsAnalyticsStarted() const override { return analyticsStarted; }
    // The pointer form of any_cast gives null for another type or an empty value, where the
    // reference form would throw.
    bool IsServerResponse(const std::any& argument) const override { return std::any_cast<ServerReplyTag>(&argument) != nullptr; }
    void ReportUaTrackerEvent(const std::optional<std::string>& adGroup, const std::string& adId, const std::optional<std::string>& campaign,
                              const std::string& network) override {
        reports.push_back({adGroup, adId, campaign, network});
    }
};

// "Both" means login and session duration; the tutorial event is still unsent in this record.
constexpr const char* BothSent =
    R"({"TutorialCompletedEventData":{"IsSent":false},"LoginEventDataEventData":{"IsSent":true},"SessionDuration4500EventData":{"IsSent":true},"TotalSessionInSeconds":4500})";

// As the first member, the player exists before the log capture and the fakes, and is destroyed
// after them.
struct GameAppsflyerManagerFixture : ::testing::Test {
    FoundationPlayer player;
    LogCapture log;
    std::shared_ptr<FakeAttributionClient> client = std::make_shared<FakeAttributionClient>();
    std::shared_ptr<FakeGameServices> services = std::make_shared<FakeGameServices>();
    GameAppsflyerManager* manager = nullptr;

    // The record a previous run left, then the manager as the boot scene makes it.
    void Boot(const std::string& stored = "") {
        // Must be stored before the manager is set up, since the record is read during Boot: the
        // unreadable-record test finds its error logged as soon as Boot returns.
        if (!stored.empty()) Engine::PlayerPrefs::SetString("AF_SAVEDATA", stored);
        manager = &Engine::Object::Create("AppsflyerManager").AddComponent<GameAppsflyerManager>();
        // The manager gets whichever client the fixture holds now, so a test that replaces the
        // client or fills its conversion data does so before calling Boot.
        manager->SetAttributionClient(client);
        manager->Configure({"dev-key", "public-key", "12345", "com.velmora.stonewake"});
        manager->Construct({}, services);
        player.StepFrames(1);
    }

    void AnswerFromWorker(ConsentServiceAnswer answer) {
        // Joining before any frame is stepped makes the result repeatable, while the write still
        // comes from a thread other than the player's.
        std::thread worker([this, answer] { services->answer = answer; });
        worker.join();
    }

    // Relies on iabCertified being false: with the certified form the client would also wait for
    // OnGdprStateExit.
    void StartThroughOwnPopup() {
        manager->OnGDPRStateEnter({}, nullptr);
        AnswerFromWorker(ConsentServiceAnswer::Success);
        player.StepFrames(3);
    }

    // Publishes on the global dispatcher, so the reply reaches the manager by its event name and
    // not by a direct call. The argument is a tag that IsServerResponse recognises.
    void ServerReply() {
        Core::EventDispatcher<>::GlobalInstance().Publish("quennel_server_response", Core::ObjectArray{std::any(ServerReplyTag{})});
        player.StepFrames(1);
    }

    Strings SentEvents() const {
        Strings names;
        for (const auto& call : client->CallsNamed("sendEvent")) names.push_back(call.arguments[0]);
        return names;
    }
};

// With the game's own popup a successful answer is enough. With the certified form the client also
// waits until the consent state is left, and TCF data collection is switched on.
TEST_F(GameAppsflyerManagerFixture, TheClientStartsOnlyAfterConsentOnBothPaths) {
    for (const bool iab : {false, true}) {
        SCOPED_TRACE(iab ? "certified form" : "own popup");
        services->iabCertified = iab;
        services->answer = ConsentServiceAnswer::Waiting;
        // Each pass gets a new client, so calls from the first pass cannot satisfy or spoil the
        // checks of the second.
        client = std::make_shared<FakeAttributionClient>();
        Boot();
        manager->OnGDPRStateEnter({}, nullptr);
        // Ten frames with the answer still Waiting show that the passing of frames alone starts
        // nothing.
        player.StepFrames(10);
        EXPECT_TRUE(client->Calls().empty());

        AnswerFromWorker(ConsentServiceAnswer::Success);
        player.StepFrames(5);
        if (iab) {
            // The player is still on the form: nothing starts until the consent state is left.
            EXPECT_TRUE(client->Calls().empty());
            manager->OnGdprStateExit({}, nullptr);
            player.StepFrames(2);
        }
        EXPECT_EQ(client->CallsNamed("initSDK").size(), 1u);
        EXPECT_EQ(client->CallsNamed("startSDK").size(), 1u);
        EXPECT_EQ(client->CallsNamed("enableTCFDataCollection")[0].arguments, Strings{iab ? "true" : "false"});
        EXPECT_EQ(services->popupTypeAskedBeforeAnswer, 0);
        // The manager is removed before the next pass creates another, so two never run side by
        // side.
        Engine::Object::Destroy(&manager->GetObject());
        player.StepFrames(1);
    }
}

TEST_F(GameAppsflyerManagerFixture, AFailedConsentAnswerKeepsTheClientUnstarted) {
    Boot();
    manager->OnGDPRStateEnter({}, nullptr);
    AnswerFromWorker(ConsentServiceAnswer::Error);
    player.StepFrames(10);
    // Leaving the consent state is tried as well, because that is what starts the client on the
    // certified path; after an Error it must not.
    manager->OnGdprStateExit({}, nullptr);
    player.StepFrames(5);
    EXPECT_TRUE(client->Calls().empty());
    EXPECT_FALSE(manager->IsInitialized());
}

TEST_F(GameAppsflyerManagerFixture, AFirstRunSendsLoginAndThenTheSessionEventAtItsTotal) {
    Boot();
    StartThroughOwnPopup();
    ServerReply();
    // The second reply must not send login again, which the count of one below proves.
    ServerReply();
    ASSERT_EQ(client->CallsNamed("sendEvent").size(), 1u);
    EXPECT_EQ(client->CallsNamed("sendEvent")[0].arguments, (Strings{"login", "realm=guest"}));

    // After 4440.5 seconds the total is still short of 4500. Another 60 bring the clock to 4500.5,
    // and the event goes out with a counted total of exactly 4500.
    player.StepSeconds(4440.5, 0.25);
    EXPECT_EQ(SentEvents(), Strings{"login"});
    player.StepSeconds(60.0, 0.25);
    EXPECT_EQ(SentEvents(), (Strings{"login", "sessions_duration_4500"}));
    EXPECT_EQ(client->CallsNamed("sendEvent")[1].arguments, Strings{"sessions_duration_4500"});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AF_SAVEDATA"), BothSent);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "APPSFLYER - SendSessionDurationIfNeeded - TotalSessionInSeconds: 4500 CorrectTimeToSend: 4500"));

    // Counting ends once the event is sent, so five more minutes leave the total at 4500.
    player.StepSeconds(300.0, 0.25);
    EXPECT_EQ(manager->AppsflyerSaveData().TotalSessionInSeconds(), 4500);
}

TEST_F(GameAppsflyerManagerFixture, ALaterRunWithBothSentSendsNothingAndCountsNothing) {
    Boot(BothSent);
    StartThroughOwnPopup();
    ServerReply();
    player.StepSeconds(180.0, 0.25);
    EXPECT_TRUE(SentEvents().empty());
    // The missing log line shows that the duration check did not run at all, not merely that it
    // sent nothing.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "SendSessionDurationIfNeeded"));
}

TEST_F(GameAppsflyerManagerFixture, AStoredTotalNearTheMarkSendsAtTheFirstTickAndAbsentMembersKeepDefaults) {
    // 4440 stored seconds plus the first counted 60 make 4500. The record names no events, so
    // login counts as unsent and goes out too.
    Boot(R"({"TotalSessionInSeconds":4440})");
    StartThroughOwnPopup();
    ServerReply();
    EXPECT_EQ(SentEvents(), Strings{"login"});
    player.StepSeconds(60.5, 0.25);
    EXPECT_EQ(SentEvents(), (Strings{"login", "sessions_duration_4500"}));
    EXPECT_FALSE(manager->AppsflyerSaveData().TutorialCompletedEventData().IsSent());
}

// An event raised too early must not be marked as sent, or it would be lost for good. The marks
// stay false and no record is written; once the client starts, the events go out in the order they
// were raised.
TEST_F(GameAppsflyerManagerFixture, EventsRaisedBeforeTheWrapperIsSetUpStayUnsentAndGoOutAfter) {
    Boot();
    ServerReply();
    manager->OnTutorialCompleted();
    EXPECT_TRUE(client->Calls().empty());
    EXPECT_FALSE(manager->AppsflyerSaveData().LoginEventDataEventData().IsSent());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AF_SAVEDATA"), "");

    StartThroughOwnPopup();
    EXPECT_EQ(SentEvents(), (Strings{"login", "tutorial_completed"}));
    EXPECT_TRUE(manager->AppsflyerSaveData().LoginEventDataEventData().IsSent());
    EXPECT_TRUE(manager->AppsflyerSaveData().TutorialCompletedEventData().IsSent());
}

// A broken record costs the stored progress but does not block the manager, and login is sent as
// on a first run.
TEST_F(GameAppsflyerManagerFixture, AnUnreadableRecordIsLoggedAndCountingStartsAfresh) {
    Boot("{not json");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Appsflyer] The stored \"AF_SAVEDATA\" cannot be read"));
    StartThroughOwnPopup();
    ServerReply();
    EXPECT_EQ(SentEvents(), Strings{"login"});
}

// Pausing and losing focus each write the record. At 120.5 seconds the saved total is 120, and 60
// more after resuming make it 180, so the pause does not reset the count.
TEST_F(GameAppsflyerManagerFixture, PauseAndFocusLossKeepThePlayTime) {
    Boot();
    StartThroughOwnPopup();
    ServerReply();
    player.StepSeconds(120.5, 0.25);
    player.Runtime().SetPaused(true);
    player.StepFrames(1);
    EXPECT_NE(Engine::PlayerPrefs::GetString("AF_SAVEDATA").find("\"TotalSessionInSeconds\":120"), std::string::npos);
    player.Runtime().SetPaused(false);
    player.StepSeconds(60.0, 0.25);
    player.Runtime().SetFocus(false);
    player.StepFrames(1);
    EXPECT_NE(Engine::PlayerPrefs::GetString("AF_SAVEDATA").find("\"TotalSessionInSeconds\":180"), std::string::npos);
}

TEST_F(GameAppsflyerManagerFixture, ConversionDataIsReportedOnceAnalyticsHasStarted) {
    // Set before Boot, because the first report is expected without an explicit Deliver call.
    client->conversionData = R"({"adset":"spring_group","campaign":"spring","af_status":"Non-organic"})";
    Boot();
    StartThroughOwnPopup();
    player.StepFrames(10);
    // The data is held back while analytics has not started, and reported within two frames once
    // it has.
    EXPECT_TRUE(services->reports.empty());
    services->analyticsStarted = true;
    player.StepFrames(2);
    ASSERT_EQ(services->reports.size(), 1u);
    // The payload has neither adgroup_id nor media_source, yet the report carries an ad id and the
    // network "organic".
    EXPECT_EQ(services->reports[0], (FakeGameServices::UaReport{"spring_group", "ad_id_test", "spring", "organic"}));

    // The numeric adgroup_id 42 arrives as the text "42", and the missing adset and campaign stay
    // nullopt instead of becoming empty texts.
    client->Deliver(Engine::Platform::AttributionCallbackNames::ConversionDataSuccess, R"({"adgroup_id":42,"media_source":"ads"})");
    player.StepFrames(3);
    ASSERT_EQ(services->reports.size(), 2u);
    EXPECT_EQ(services->reports[1], (FakeGameServices::UaReport{std::nullopt, "42", std::nullopt, "ads"}));
}

// Outside production the manager still counts as started and marks login as sent although the
// client receives no call, so a sent mark alone does not prove delivery.
TEST_F(GameAppsflyerManagerFixture, ANonProductionBuildOnlyLogsNothingAndStillMarksEvents) {
    services->production = false;
    Boot();
    StartThroughOwnPopup();
    ServerReply();
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_TRUE(client->Calls().empty());
    EXPECT_TRUE(manager->AppsflyerSaveData().LoginEventDataEventData().IsSent());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("APPSFLYER - "), std::string::npos) << line.text;
}

TEST_F(GameAppsflyerManagerFixture, NoKeyOrIdIsLoggedOrStored) {
    // Wrapper logging is switched on so that its lines are searched as well. The pause at the end
    // forces a save, so the stored record has content to check.
    QV_AppsFlyer::AppsFlyerLogger::SetLogsEnabled(true);
    Boot();
    StartThroughOwnPopup();
    ServerReply();
    player.StepSeconds(61.0, 0.25);
    player.Runtime().SetPaused(true);
    player.StepFrames(1);
    const Strings secrets{"dev-key", "public-key", "12345", "com.velmora.stonewake"};
    for (const auto& line : log.Lines()) {
        for (const auto& secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    for (const auto& secret : secrets) EXPECT_EQ(Engine::PlayerPrefs::GetString("AF_SAVEDATA").find(secret), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Appsflyer
