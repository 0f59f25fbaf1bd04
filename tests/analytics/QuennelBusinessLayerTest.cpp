#include <gtest/gtest.h>

#include "analytics/logging/QuennelLogger.h"
#include "analytics/session/QuennelBusinessLayer.h"
#include "tests/analytics/AnalyticsTestSupport.h"

namespace Stonewake::Testing {
namespace {

struct RecordingDelegate final : Velmora::IQuennelBusinessLayerDelegate {
    void ReportInitEvent() override { ++inits; }
    void ReportClientInitEvent() override {}
    void ReportMatchEvent(const Engine::Guid&, std::int64_t, double precise) override { matches.push_back(precise); }
    void ReportSessionEvent(std::int64_t seconds) override { sessions.push_back(seconds); }
    int inits = 0;
    std::vector<std::int64_t> sessions;
    std::vector<double> matches;
};

struct SessionWorld {
    SessionWorld() : client(TestDataFolder()), layer(client, [this] { return now; }) {
        layer.Setup(Staging(), delegate, "user-1");
    }
    Velmora::Core::Testing::FoundationPlayer player;
    std::int64_t now = 1000;
    Velmora::Quennel client;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    Velmora::QuennelBusinessLayer layer;
};

TEST(QuennelBusinessLayer, SessionLengthsRoundHalfToEven) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{2500, 2}, {3500, 4}, {2499, 2}, {2501, 3}, {0, 0}};
    SessionWorld world;
    for (const auto& [milliseconds, seconds] : cases) {
        world.now += milliseconds;
        world.layer.OnApplicationPause(true);
        world.layer.OnApplicationPause(false);
        EXPECT_EQ(world.delegate->sessions.back(), seconds) << milliseconds;
    }
}

TEST(QuennelBusinessLayer, ABackgroundStayOfMoreThan120000MsOpensANewSession) {
    SessionWorld world;
    EXPECT_EQ(world.delegate->inits, 1);
    const std::string first = world.client.SessionId();
    world.layer.OnApplicationPause(true);
    world.now += 120000;
    world.layer.OnApplicationPause(false);
    EXPECT_EQ(world.client.SessionId(), first);
    EXPECT_EQ(world.delegate->inits, 1);

    world.layer.OnApplicationPause(true);
    world.now += 120001;
    world.layer.OnApplicationPause(false);
    EXPECT_NE(world.client.SessionId(), first);
    EXPECT_EQ(world.client.SessionId().size(), 36u);
    EXPECT_EQ(world.delegate->inits, 2);
}

TEST(QuennelBusinessLayer, RepeatedPauseReportsOneSessionAndWarns) {
    SessionWorld world;
    Velmora::Core::Testing::LogCapture logs;
    world.now += 4000;
    world.layer.OnApplicationPause(true);
    world.layer.OnApplicationPause(true);
    EXPECT_EQ(world.delegate->sessions, (std::vector<std::int64_t>{4}));
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "Application already triggered into background event"));
}

TEST(QuennelBusinessLayer, MatchesAreTimedToTheHundredth) {
    SessionWorld world;
    world.layer.OnMatchStart(std::nullopt);
    ASSERT_TRUE(world.layer.CurrentMatchId().has_value());
    world.now += 1234;
    world.layer.OnMatchEnd();
    EXPECT_EQ(world.delegate->matches, (std::vector<double>{1.23}));
    EXPECT_FALSE(world.layer.CurrentMatchId().has_value());
}

TEST(QuennelBusinessLayer, CallsBeforeSetupAreIgnored) {
    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Core::Testing::LogCapture logs;
    Velmora::Quennel client(TestDataFolder());
    Velmora::QuennelBusinessLayer layer(client);
    layer.SetUserId("u");
    layer.OnMatchEnd();
    EXPECT_NE(client.UserId(), "u");
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "SetUserId called when business layer was not setup"));
}

}  // namespace
}  // namespace Stonewake::Testing
