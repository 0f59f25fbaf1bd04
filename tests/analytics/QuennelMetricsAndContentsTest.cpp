/*
 * Covers the two side paths of the analytics client: the counters it reports about itself, and the
 * contents a server answer leaves on the device. For metrics, a payload is built and compared as
 * text, and one counter is posted to a loopback server. For contents, ContentWorld turns JSON into
 * server responses, feeds them to the store and compares its file, its memory and its published
 * events. Publishing goes through the global dispatcher, so a test that subscribes has to clear
 * the subscribers when it ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "analytics/content/ServerContentFactory.h"
#include "analytics/content/ServerContentPersistence.h"
#include "analytics/content/UserProperty.h"
#include "analytics/logging/QuennelLogger.h"
#include "analytics/metrics/QuennelDatadog.h"
#include "analytics/metrics/QuennelDatadogReporter.h"
#include "foundation/events/EventDispatcher.h"
#include "tests/analytics/AnalyticsTestSupport.h"

namespace Stonewake::Testing {
namespace {

using Velmora::QuennelDatadog;

TEST(QuennelMetrics, SampledCountersAreScaledAndTagsCut) {
    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::QuennelSettings settings;
    settings.ApplicationIdentifier = "com.test.stonewake";
    // The bundle id tag is taken from the current settings, so the override has to come before the
    // configuration is built.
    Velmora::QuennelSettings::Override(settings);
    QuennelDatadog datadog(Velmora::QuennelDatadogReporter::BuildConfiguration(), {}, 1.0);
    // Building a payload does no sampling itself. It scales the value to make up for the calls
    // that sampling drops: 1 at one percent is written as 100, and at ten percent as 10.
    const std::string payload = datadog.Payload("evt_http_req_status", QuennelDatadog::MetricType::Counter,
                                                {QuennelDatadog::Tag("status_code", "200")}, QuennelDatadog::SampleRate::OnePercent, 1);
    EXPECT_EQ(payload,
              R"({"global":{"appId":"qvquennel","appVersion":"6.5.1","environment":"production","platform":"linux","extraTags":[)"
              R"({"tagVal":"com.test.stonewake","tagName":"bundleId"},{"tagVal":"6","tagName":"major"},{"tagVal":"5","tagName":"minor"},)"
              R"({"tagVal":"1","tagName":"patch"}]},"events":[{"name":"qvquennel.evt_http_req_status","type":"counter","instances":[)"
              R"({"value":100,"tags":[{"tagVal":"200","tagName":"status_code"}]}]}]})");
    EXPECT_NE(datadog.Payload("tech_init", QuennelDatadog::MetricType::Counter, {}, QuennelDatadog::SampleRate::TenPercent, 1).find(R"([{"value":10}])"),
              std::string::npos);
    // A tag value is cut without an error: 150 characters become 99.
    EXPECT_EQ(QuennelDatadog::Tag("n", std::string(150, 'v')).tagVal.size(), 99u);

    int draw = 9;
    // A draw below the percentage is kept. At ten percent 9 passes and 10 is skipped, while at a
    // hundred percent even 99 passes.
    QuennelDatadog::SetRandomSource([&] { return draw; });
    EXPECT_FALSE(QuennelDatadog::ShouldSkip(QuennelDatadog::SampleRate::TenPercent));
    draw = 10;
    EXPECT_TRUE(QuennelDatadog::ShouldSkip(QuennelDatadog::SampleRate::TenPercent));
    draw = 99;
    EXPECT_FALSE(QuennelDatadog::ShouldSkip(QuennelDatadog::SampleRate::HundredPercent));
    // The random source is shared by the whole process and the lambda refers to a local variable,
    // so it has to be taken out before the test returns.
    QuennelDatadog::SetRandomSource(nullptr);
}

TEST(QuennelMetrics, ACounterReachesTheEndpoint) {
    Velmora::Core::Testing::FoundationPlayer player;
    std::atomic<int> posts{0};
    LoopbackHttpsServer metrics;
    std::string received;
    metrics.Server().Post("/client_metrics", [&](const httplib::Request& request, httplib::Response&) {
        received = request.body;
        ++posts;
    });
    metrics.Start();
    auto configuration = Velmora::QuennelDatadogReporter::BuildConfiguration();
    configuration.endpoint = metrics.Url("/client_metrics");
    QuennelDatadog datadog(configuration, metrics.ClientOptions(), 5.0);
    // The full sample rate keeps the random draw from skipping the event. The count is read
    // without waiting, because the post has been answered by the time the call returns.
    EXPECT_TRUE(datadog.SendEventAsync("deviceid", QuennelDatadog::MetricType::Counter, {QuennelDatadog::Tag("result", "success")},
                                       QuennelDatadog::SampleRate::HundredPercent, 1));
    EXPECT_EQ(posts.load(), 1);
    EXPECT_NE(received.find(R"("name":"qvquennel.deviceid")"), std::string::npos);
}

// A store together with the user id it asks for. The log capture is a member, so it exists before
// the constructor body builds the first store and sees the warnings of that load.
struct ContentWorld {
    ContentWorld() { Make(); }
    void Make() {
        // The old store has to be gone before the new one reads the same folder. Assigning alone
        // would build the new one first, with both alive for a moment.
        store.reset();
        store = std::make_unique<Velmora::ServerContentPersistence>(TestDataFolder(), logger, [this] { return userId; });
    }
    // Builds an answer as the client would deliver it. The types name the events that caused the
    // answer, and the store treats an answer to client_init differently. Contents the factory
    // refuses come back null and are left out.
    Velmora::ServerResponse Reply(std::vector<nlohmann::ordered_json> contents, std::set<std::string> types) {
        Velmora::ServerResponse response;
        response.userId = "user-1";
        for (const auto& content : contents) {
            if (auto made = Velmora::ServerContentFactory::FromDictionary(content, logger)) response.contents.push_back(made);
        }
        response.originClientEvents = std::move(types);
        return response;
    }
    std::string File() const {
        std::ifstream file(TestDataFolder() / "SCP.data");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Core::Testing::LogCapture logs;
    Velmora::QuennelLogger logger;
    std::string userId = "user-1";
    std::vector<nlohmann::ordered_json> published;
    std::unique_ptr<Velmora::ServerContentPersistence> store;
};

TEST(ServerContentPersistence, StoresReplacesWithdrawsAndReloads) {
    ContentWorld world;
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Warning, "not found! ignore this message if it's the first time running Quennel"));
    Velmora::Core::EventDispatcher<std::string>::GlobalInstance().AddSubscriber(
        "user_property", [&](const std::string&, const Velmora::Core::ObjectArray& arguments) {
            world.published.push_back(std::any_cast<nlohmann::ordered_json>(arguments[0]));
        });

    // An entry of type cms is stored as a user property: its model becomes the name and its
    // segment the value, so m1 and s1 appear in the file below.
    auto first = world.Reply({{{"type", "cms"}, {"model", "m1"}, {"segment", "s1"}}, {{"type", "user_property"}, {"name", "tier"}, {"value", "gold"}}}, {"funnel"});
    world.store->OnServerResponse(&first);
    // An answer to a funnel event is partial: tier is replaced by name, and m1 stays although it
    // is not listed.
    auto second = world.Reply({{{"type", "user_property"}, {"name", "tier"}, {"value", "silver"}}}, {"funnel"});
    world.store->OnServerResponse(&second);
    world.player.StepFrames(1);
    ASSERT_EQ(world.store->ContentsOf("user-1")->size(), 2u);
    EXPECT_EQ(world.File(), R"({"user-1":[{"type":"user_property","name":"m1","value":"s1"},{"type":"user_property","name":"tier","value":"silver"}]})");

    // A client_init answer that no longer lists m1 withdraws it: published once more with null.
    world.published.clear();
    auto third = world.Reply({{{"type", "user_property"}, {"name", "tier"}, {"value", "gold"}}}, {"client_init"});
    world.store->OnServerResponse(&third);
    world.player.StepFrames(1);
    EXPECT_EQ(world.File(), R"({"user-1":[{"type":"user_property","name":"tier","value":"gold"}]})");
    // Two publications follow: the new value of tier, then the withdrawn m1 with null, which tells
    // subscribers to drop it.
    ASSERT_EQ(world.published.size(), 2u);
    EXPECT_TRUE(world.published[1]["value"].is_null());

    // A fresh store has only the file to go by, so the single entry must come back from disk.
    world.Make();
    world.player.StepFrames(1);
    ASSERT_NE(world.store->ContentsOf("user-1"), nullptr);
    EXPECT_EQ(world.store->ContentsOf("user-1")->size(), 1u);
    Velmora::Core::EventDispatcher<std::string>::GlobalInstance().RemoveAllSubscribers();
}

TEST(ServerContentFactory, RefusesMalformedContents) {
    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Core::Testing::LogCapture logs;
    Velmora::QuennelLogger logger;
    // A content without a type, or a user property without a value, is refused with an error. An
    // unknown type gives only a warning, but null all the same.
    EXPECT_EQ(Velmora::ServerContentFactory::FromDictionary({{"name", "x"}}, logger), nullptr);
    EXPECT_EQ(Velmora::ServerContentFactory::FromDictionary({{"type", "user_property"}, {"name", "x"}}, logger), nullptr);
    EXPECT_EQ(Velmora::ServerContentFactory::FromDictionary({{"type", "other"}}, logger), nullptr);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "type field missing on Quennel server content"));
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "Invalid user property content"));
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "Unknown Quennel server content type: other"));
}

}  // namespace
}  // namespace Stonewake::Testing
