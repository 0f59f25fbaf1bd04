/*
 * Follows a played level through the game's glue code down to the analytics server and the queue
 * file. The initializer sets up the shared client and sends client_init, the event factory queues
 * the funnel events, and the business layer reacts when the application is paused. The device
 * facts have to be in place before Initialize, since client_init reads them.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "analytics/game/QuennelEventFactory.h"
#include "analytics/game/QuennelInitializer.h"
#include "analytics/session/QuennelBusinessLayer.h"
#include "engine/core/Object.h"
#include "tests/analytics/AnalyticsTestSupport.h"

namespace Stonewake::Testing {
namespace {

TEST(QuennelGlue, EveryBuildButProductionSendsToStaging) {
    using Velmora::Bootstrap::BuildEnvironment;
    EXPECT_EQ(QuennelInitializer::EnvironmentNameFor(BuildEnvironment::Production), "production");
    // A mistake in this mapping would mix events from test builds into the production data.
    for (BuildEnvironment other : {BuildEnvironment::Development, BuildEnvironment::Testing, BuildEnvironment::Staging}) {
        EXPECT_EQ(QuennelInitializer::EnvironmentNameFor(other), "staging") << static_cast<int>(other);
    }
}

TEST(QuennelGlue, APlayedLevelReachesTheServiceWithValidChecksums) {
    Velmora::Core::Testing::FoundationPlayer player;
    AnalyticsServer server;
    server.Configure();
    Velmora::QuennelEvents::QuennelDefaults::SetProvider(std::make_shared<FixedDeviceFacts>());
    // Without a router the build counts as not live: staging.
    auto& initializer = Engine::Object::Create("Analytics").AddComponent<QuennelInitializer>();
    bool called = false;
    QuennelInitializer::AddOnInitializeEvent([&] { called = true; });
    initializer.Initialize("device-1");
    EXPECT_TRUE(called);
    bool late = false;
    // A handler added after initialization is called at once, so callers need not care whether
    // they subscribe early or late.
    QuennelInitializer::AddOnInitializeEvent([&] { late = true; });
    EXPECT_TRUE(late);

    QuennelEventFactory::ReportLevelFunnelEvent("1-1-1", "Win", 20);
    QuennelEventFactory::ReportLevelFunnelEvent("1-1-2", "Loss", 35);
    // client_init waits two frames for its advertising facts, then goes at once.
    ASSERT_TRUE(player.StepUntil([&] { return !server.Requests().empty(); }));

    Velmora::Quennel& client = Velmora::Quennel::Singleton::instance();
    // Each pass sends one package, so the loop runs until the queue is empty. The main thread
    // steps meanwhile, and the worker is joined only once it has reported that it is done.
    while (client.QueueLength() > 0) {
        std::atomic<bool> done{false};
        std::thread sender([&] {
            client.TimerExpired();
            done = true;
        });
        ASSERT_TRUE(player.StepUntil([&] { return done.load(); }));
        sender.join();
    }
    // The events may be spread over several requests, so the bodies are joined and searched as one
    // text.
    std::string all;
    for (const auto& request : server.Requests()) {
        EXPECT_TRUE(request.checksumValid);
        all += request.body;
    }
    for (const char* part : {R"("client_init":[)", R"("client_init_extended":[)", R"("content":"1-1-1","outcome":"Win","property":"level","session_time":20)",
                             R"("content":"1-1-2","outcome":"Loss")", R"("user_id":"device-1")", R"("game_name":"Stonewake")"}) {
        EXPECT_NE(all.find(part), std::string::npos) << part;
    }
    // Going to the background reports the micro-session and keeps it in the queue file.
    Velmora::QuennelBusinessLayer::Singleton::instance().OnApplicationPause(true);
    EXPECT_FALSE(client.Started());
    std::ifstream file(client.SavePath());
    const std::string stored((std::istreambuf_iterator<char>(file)), {});
    // The backslashes are part of the searched text: the file stores an event's JSON as a string
    // inside JSON, so its quotes are escaped.
    EXPECT_NE(stored.find(R"(\"session_length\")"), std::string::npos);
    EXPECT_EQ(stored.find(Staging().ApiKey), std::string::npos);
}

}  // namespace
}  // namespace Stonewake::Testing
