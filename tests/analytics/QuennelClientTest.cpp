/*
 * Runs the analytics client against a loopback server and checks what it sends, how it cuts its
 * queue into packages and what it does with each answer. ClientWorld supplies a configured client;
 * a test queues events and lets TimerExpired send them, or hands one event to
 * TransmitWithResponse, then reads the recorded requests. Sending may run on a worker while
 * callbacks arrive on the main thread, so a test has to step the player before it can see them.
 * The clock is a counter moved by hand, which makes timestamps and ages exact.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "analytics/client/QuennelPackageBody.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/threading/ThreadDispatcher.h"
#include "analytics/events/CustomGlobalParameters.h"
#include "analytics/logging/QuennelLogger.h"
#include "tests/analytics/AnalyticsTestSupport.h"

namespace Stonewake::Testing {
namespace {

using Velmora::Quennel;
using Velmora::TransmitResponse;
using Velmora::TransmitResponseError;

// Members are destroyed in reverse order, so the client goes first, while the player, the server
// and the counter read by its clock still exist. The clock lambda captures this, so a world has to
// stay where it was built.
struct ClientWorld {
    ClientWorld(double timeoutSeconds = 5.0) {
        server.Configure(timeoutSeconds);
        client = std::make_unique<Quennel>(TestDataFolder());
        client->SetClock([this] { return now.load(); });
        auto custom = std::make_shared<Velmora::QuennelEvents::CustomGlobalParameters>();
        custom->AbTestGroup = "Control";
        custom->GameName = "Stonewake";
        client->SetCustomGlobalParameters(custom);
        client->Setup(Staging(), "user-1", "session-1");
    }

    // Sends what the timer would, on a worker, while the main thread keeps draining.
    void Tick() {
        std::atomic<bool> done{false};
        std::thread sender([&] {
            client->TimerExpired();
            done = true;
        });
        // A fatal assertion returns from Tick only, so the calling test carries on after a failure
        // here.
        ASSERT_TRUE(player.StepUntil([&] { return done.load(); }));
        sender.join();
        player.StepFrames(1);
    }

    Velmora::Core::Testing::FoundationPlayer player;
    AnalyticsServer server;
    std::atomic<std::int64_t> now{FixedTicks};
    std::unique_ptr<Quennel> client;
};

TEST(QuennelClient, PackageBodyAndHeadersAreExact) {
    ClientWorld world;
    world.client->Queue("session", R"({"session_length":4})");
    world.now += 15'000'000;  // 1.5 s later
    world.client->Queue("funnel", R"({"content":"1-1-1","outcome":"Win"})");
    world.client->Queue("session", "{ }");
    // A tick is 100 ns, so the clock now stands 35,000,000 ticks, or 3.5 s, past the start. The
    // first session event is therefore 3500 ms old and the two events queued at 1.5 s are 2000 ms
    // old.
    world.now += 20'000'000;
    world.Tick();

    const auto requests = world.server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& got = requests[0];
    const std::string globals = R"("ab_test_group":"Control","game_name":"Stonewake","user_id":"user-1","session_id":"session-1"})";
    const std::string t0 = "63902822400000";
    // Events are grouped by type, funnel ahead of session although a session event was queued
    // first, and inside a group they keep queue order. Timestamp and age come before the event's
    // own members. The event queued as a brace pair around a space adds no members, so no comma
    // may follow its age.
    EXPECT_EQ(got.body, R"({"global_parameters":{"timestamp":63902822403500,)" + globals + R"(,"events":{"funnel":[{"timestamp":63902822401500,"event_age":2000,"content":"1-1-1","outcome":"Win"}],"session":[{"timestamp":)" + t0 +
                            R"(,"event_age":3500,"session_length":4},{"timestamp":63902822401500,"event_age":2000}]}})");
    EXPECT_EQ(got.accept, "application/json");
    EXPECT_EQ(got.apikey, Staging().ApiKey);
    EXPECT_EQ(got.host, Staging().ApiKey + ".loopback.test:" + std::to_string(world.server.Port()));
    EXPECT_EQ(got.contentType, "text/plain; charset=utf-8");
    EXPECT_TRUE(got.checksumValid);
    // The checksum is recomputed over the body as received, so a change to the text after signing
    // would show up here.
    EXPECT_EQ(got.checksum, Velmora::QuennelPackageBody::Checksum(Staging().HmacKey, got.body));
    EXPECT_EQ(world.client->QueueLength(), 0u);
}

// Two limits end a package: twenty events, or a change in the global parameters. 25 events under
// one set of globals come out as 20 and 5.
TEST(QuennelClient, PackagesHoldTwentyEventsOfOneGlobalsRun) {
    ClientWorld world;
    for (int i = 0; i < 25; ++i) world.client->Queue("session", "{\"session_length\":" + std::to_string(i) + "}");
    EXPECT_EQ(world.client->TakePackage().size(), 20u);
    EXPECT_EQ(world.client->TakePackage().size(), 5u);

    world.client->Queue("session", "{}");
    world.client->Queue("session", "{}");
    // A package carries a single globals object, so events queued under session-1 and session-2
    // cannot share one: the three events leave as 2 and 1, and an empty queue then gives an empty
    // package.
    world.client->SetSessionId("session-2");
    world.client->Queue("session", "{}");
    EXPECT_EQ(world.client->TakePackage().size(), 2u);
    EXPECT_EQ(world.client->TakePackage().size(), 1u);
    EXPECT_TRUE(world.client->TakePackage().empty());
}

// One row of the reply table: the standing answer of the server, the error the callback must see,
// whether the event returns to the queue and whether the answer is published to subscribers.
struct StatusCase {
    const char* name;
    int status;
    std::string reply;
    TransmitResponseError error;
    bool requeued;
    bool published;
};

TEST(QuennelClient, EachReplyClassDecidesThePackage) {
    // Only the 5xx row puts the event back. A 4xx or an unreadable 2xx drops it, since the server
    // has already answered, and a 3xx reports FailedToTransmit like a 5xx but is dropped too. The
    // error value alone therefore does not tell a caller whether the event is still queued.
    const StatusCase cases[] = {
        {"2xx with contents", 200, R"({"content":[{"type":"user_property","name":"tier","value":"gold"}]})", TransmitResponseError::None, false, true},
        {"2xx without object", 200, "", TransmitResponseError::FailedToParseResponseFromServer, false, false},
        {"4xx", 400, "bad", TransmitResponseError::InvalidRequest, false, false},
        {"5xx", 503, "", TransmitResponseError::FailedToTransmit, true, false},
        {"3xx", 302, "", TransmitResponseError::FailedToTransmit, false, false},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClientWorld world;
        world.server.SetStanding({c.status, c.reply});
        std::atomic<int> published{0};
        // The dispatcher is global and outlives this pass of the loop, while the handler refers to
        // a local counter. The subscribers are removed at the end of the pass so that the next
        // case cannot touch a counter that is gone.
        Velmora::Core::EventDispatcher<std::string>::GlobalInstance().AddSubscriber(
            "quennel_server_response", [&](const std::string&, const Velmora::Core::ObjectArray&) { ++published; });
        std::optional<TransmitResponse> answer;
        bool onMainThread = false;
        world.client->TransmitWithResponse("funnel", R"({"content":"x"})", [&](const TransmitResponse& response) {
            answer = response;
            onMainThread = Velmora::Core::ThreadDispatcher::IsMainThread();
        });
        ASSERT_TRUE(world.player.StepUntil([&] { return answer.has_value(); }));
        // Two further frames leave room for a late or repeated publication before the count is
        // compared.
        world.player.StepFrames(2);
        EXPECT_EQ(answer->error, c.error);
        EXPECT_TRUE(onMainThread);
        EXPECT_EQ(world.client->QueueLength(), c.requeued ? 1u : 0u);
        EXPECT_EQ(published.load(), c.published ? 1 : 0);
        if (c.error == TransmitResponseError::None) {
            ASSERT_EQ(answer->response->contents.size(), 1u);
            EXPECT_EQ(answer->response->userId, "user-1");
            EXPECT_TRUE(answer->response->originClientEvents.contains("funnel"));
        }
        Velmora::Core::EventDispatcher<std::string>::GlobalInstance().RemoveAllSubscribers();
    }
}

// Both ways of getting no answer must look the same to the caller: FailedToTransmit on the main
// thread, with the event back in the queue.
TEST(QuennelClient, TransportFailureAndTimeOutRequeueAndCallBackOnTheMainThread) {
    for (const bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "refused");
        ClientWorld world(0.5);
        if (timeOut) {
            // The reply is held for 1.5 s against a client limit of 0.5 s, so even a 200 counts as
            // a failure.
            world.server.SetStanding({200, "{}", std::chrono::milliseconds(1500)});
        } else {
            // Nothing listens on the port the host now resolves to.
            Velmora::QuennelSettings settings = Velmora::QuennelSettings::Current();
            // The entry has the form host:port:address and keeps the host name and port while
            // moving the connection to another loopback address.
            settings.Resolve = {Staging().ApiKey + ".loopback.test:" + std::to_string(world.server.Port()) + ":127.0.0.2"};
            Velmora::QuennelSettings::Override(settings);
            world.client->Setup(Staging());
        }
        std::optional<TransmitResponse> answer;
        bool onMainThread = false;
        world.client->TransmitWithResponse("funnel", "{}", [&](const TransmitResponse& response) {
            answer = response;
            onMainThread = Velmora::Core::ThreadDispatcher::IsMainThread();
        });
        ASSERT_TRUE(world.player.StepUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->error, TransmitResponseError::FailedToTransmit);
        EXPECT_TRUE(onMainThread);
        EXPECT_EQ(world.client->QueueLength(), 1u);
    }
}

// Without a user id the client holds everything back, client_init included.
TEST(QuennelClient, PendingUserIdHoldsEventsThenSendsThemWithTheRealId) {
    Velmora::Core::Testing::FoundationPlayer player;
    AnalyticsServer server;
    server.Configure();
    Quennel client(TestDataFolder());
    client.SetClock([] { return FixedTicks; });
    client.Setup(Staging());
    client.SetSessionId("s");
    client.Queue("client_init", "{}");
    client.Queue("session", "{}");
    // Nothing may leave while the id is pending, so this call runs on the main thread and both
    // events stay queued.
    client.TimerExpired();
    EXPECT_EQ(client.QueueLength(), 2u);
    EXPECT_TRUE(server.Requests().empty());

    client.SetUserId("real-user");
    // Joining directly works because the request has reached the server by the time TimerExpired
    // returns; no callback is awaited.
    std::thread([&] { client.TimerExpired(); }).join();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].body.find(R"("user_id":"real-user")"), std::string::npos);
    // The events were queued under the placeholder id, so it has to be replaced before the body is
    // signed; the checksum below covers the final text.
    EXPECT_EQ(requests[0].body.find("PendingQuennelUserId"), std::string::npos);
    EXPECT_TRUE(requests[0].checksumValid);
}

TEST(QuennelClient, ClientInitWithAKnownUserGoesAtOnce) {
    ClientWorld world;
    world.client->Queue("client_init", "{}");
    // With a known user the event skips the wait for the timer: the queue is empty as soon as
    // Queue returns, though the request itself arrives later.
    EXPECT_EQ(world.client->QueueLength(), 0u);
    ASSERT_TRUE(world.player.StepUntil([&] { return world.server.Requests().size() == 1; }));
    EXPECT_NE(world.server.Requests()[0].body.find(R"("client_init":[)"), std::string::npos);
}

TEST(QuennelClient, StartBeforeSetupAndSecondStartChangeNothing) {
    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Core::Testing::LogCapture logs;
    Quennel client(TestDataFolder());
    // Start needs a prior Setup. Without it the call logs an error and leaves the client stopped,
    // and a later Setup and Start still work.
    client.Start();
    EXPECT_FALSE(client.Started());
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "Quennel not initialized, cannot start"));
    client.Setup(Staging());
    client.Start();
    client.Start();
    EXPECT_TRUE(client.Started());
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "Quennel was already started, exiting"));
    client.Stop();
}

TEST(QuennelClient, UserIdBeforeSetupDoesNotCrash) {
    Velmora::Core::Testing::FoundationPlayer player;
    Quennel client(TestDataFolder());
    client.SetUserId("early");
    EXPECT_EQ(client.UserId(), "early");
}

}  // namespace
}  // namespace Stonewake::Testing
