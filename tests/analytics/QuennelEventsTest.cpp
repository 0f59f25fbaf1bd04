/*
 * Checks how the typed analytics records turn their members into JSON, what they log about bad
 * values, and which device facts they add. A record collects values through its setters; Serialize
 * gives the text, while Queue or TransmitWithResponse passes it to the shared client. RecordWorld
 * puts fixed facts and a fixed clock behind that client, and Queued reads back what arrived. Tests
 * that need the text of client_init set a pending user id first, because with a known user the
 * record is sent instead of queued.
 */
#include <gtest/gtest.h>

#include "analytics/events/ClientInit.h"
#include "analytics/events/ClientInitExtended.h"
#include "analytics/events/Funnel.h"
#include "analytics/events/Session.h"
#include "analytics/events/UaTracker.h"
#include "tests/analytics/AnalyticsTestSupport.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::QuennelEvents;

// The client here is the process-wide singleton, so events left by an earlier test could still be
// in it. The facts exist before the constructor body runs, since their initializer belongs to the
// member.
struct RecordWorld {
    RecordWorld() {
        QuennelDefaults::SetProvider(facts);
        Velmora::Quennel& client = Velmora::Quennel::Singleton::instance();
        client.SetClock([] { return FixedTicks; });
        client.Setup(Staging(), "user-1", "session-1");
        // One call may not be enough: a package also ends where the global parameters change, so
        // the loop goes on until an empty one comes back.
        while (!client.TakePackage(100).empty()) {
        }
    }
    // Reading is destructive: the events are taken out, so a second call does not return them
    // again.
    std::vector<Velmora::Quennel::Event> Queued() { return Velmora::Quennel::Singleton::instance().TakePackage(100); }

    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Core::Testing::LogCapture logs;
    std::shared_ptr<FixedDeviceFacts> facts = std::make_shared<FixedDeviceFacts>();
};

// The order in the text is fixed by the record and not by the calls: property is set before
// content here but written after it. Members that were not set are left out, and quotes inside a
// value are escaped.
TEST(QuennelEvents, FunnelWritesItsMembersInBitOrder) {
    RecordWorld world;
    Funnel some;
    some.SetProperty("level");
    some.SetContent("1-1-1");
    EXPECT_EQ(some.Serialize(), R"({"content":"1-1-1","property":"level"})");
    Funnel all;
    all.SetSessionTime(20);
    all.SetProperty("level");
    all.SetOutcome("Win");
    all.SetContent("1-\"1\"");
    EXPECT_EQ(all.Serialize(), R"({"content":"1-\"1\"","outcome":"Win","property":"level","session_time":20})");
}

// Validation reports but does not block. The empty and the null content are refused, so the member
// is missing; the second property wins; the outcome of 257 characters is one over the limit, yet
// goes out uncut.
TEST(QuennelEvents, RefusedAndOverwrittenMembersAreLoggedAndTheRecordStillGoes) {
    RecordWorld world;
    Funnel funnel;
    funnel.SetContent("");
    funnel.SetContent(std::nullopt);
    funnel.SetProperty("a");
    funnel.SetProperty("b");
    funnel.SetOutcome(std::string(257, 'x'));
    funnel.Queue();
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Error, "Field 'Content' is required, it cannot be set as empty string."));
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Error, "Field 'Content' is required, it cannot be set as null."));
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Warning, "Field 'Property' was already set, overwriting"));
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Warning, "Field 'Content' is required but wasn't set"));
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Warning, "Field 'Outcome' is too big, maximum size is 256"));
    const auto queued = world.Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, "funnel");
    EXPECT_EQ(queued[0].json, "{\"outcome\":\"" + std::string(257, 'x') + "\",\"property\":\"b\"}");
}

TEST(QuennelEvents, ClientInitWithAKnownUserIsSentAtOnceWithItsWarnings) {
    RecordWorld world;
    ClientInit record;
    record.SetCountry(std::string(51, 'c'));
    record.Queue();
    // The record waits two frames for its advertising facts before it is sent, so three frames
    // bring it past that point.
    world.player.StepFrames(3);
    const auto queued = world.Queued();
    ASSERT_EQ(queued.size(), 0u) << "client_init goes at once";
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Warning, "Field 'Country' is too big, maximum size is 50"));
}

TEST(QuennelEvents, ClientInitSerialisesEveryMember) {
    RecordWorld world;
    // Transmit with a pending user id queues the record, so its text can be read back.
    Velmora::Quennel::Singleton::instance().SetUserId("PendingQuennelUserId");
    ClientInit record;
    // A null callback is allowed for a caller that does not need the answer.
    record.TransmitWithResponse(nullptr);
    world.player.StepFrames(3);
    const auto queued = world.Queued();
    ASSERT_EQ(queued.size(), 1u);
    // The segment with the device type uses its own raw string delimiter, because its text
    // contains a closing parenthesis followed by a quote, which would end a plain raw string
    // early.
    EXPECT_EQ(queued[0].json,
              R"({"advertising_tracking_enabled":true,"bundle_id":"com.test.stonewake","client_game_version":"1.2.3",)"
              R"("client_module_version":"6.5.1.0-velmora","device_architecture":"x86_64","device_display_height":720,)"
              R"("device_display_width":1280,"device_id":"ad-id-1","device_language":"de","device_name":"Test PC",)"
              R"js("device_nr_cores":8,"device_ram":16384,"device_type":"Unknown (platform=\"linux\")","os_version":"Linux 6.1 x86_64",)js"
              R"("platform":"linux","timezone":"GMT+05:30","vendor_id":"com.test.stonewake"})");
    EXPECT_EQ(world.facts->advertisingRequests, 2);
}

TEST(QuennelEvents, AFailedAdvertisingIdIsAskedForOnce) {
    RecordWorld world;
    // The facts are changed before the record exists, so its lookup sees the failure from the
    // start.
    world.facts->advertising = {true, "", false, "no service"};
    Velmora::Quennel::Singleton::instance().SetUserId("PendingQuennelUserId");
    ClientInit record;
    record.Queue();
    world.player.StepFrames(4);
    const auto queued = world.Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].json.find("device_id"), std::string::npos);
    EXPECT_NE(queued[0].json.find(R"("advertising_tracking_enabled":false)"), std::string::npos);
    // The count equals that of the successful lookup in ClientInitSerialisesEveryMember, so a
    // failure brings no extra request.
    EXPECT_EQ(world.facts->advertisingRequests, 2);
    EXPECT_TRUE(world.logs.Contains(Engine::LogLevel::Warning, "Exception caught when trying to obtain Google Advertising Id:no service"));
}

TEST(QuennelEvents, OtherRecordsAndTheEmptyExtendedOne) {
    RecordWorld world;
    ClientInitExtended extended;
    EXPECT_EQ(extended.Serialize(), "{}");
    extended.SetInstalledApps({"a", 2});
    extended.SetNotificationsEnabled(true);
    EXPECT_EQ(extended.Serialize(), R"({"installed_apps":["a",2],"notifications_enabled":true})");
    Session session;
    session.SetSessionLength(9);
    EXPECT_EQ(session.Serialize(), R"({"session_length":9})");
    UaTracker tracker;
    tracker.SetNetwork("net");
    tracker.SetAdId("ad");
    // An empty optional member is skipped, so no ad group appears in the text below.
    tracker.SetAdGroup("");
    tracker.SetDeviceId("dev");
    EXPECT_EQ(tracker.Serialize(), R"({"ad_id":"ad","device_id":"dev","network":"net"})");
}

TEST(QuennelDefaults, DeviceTypeLanguageAndTimeZoneRules) {
    // The last argument takes part in the decision: 1080 by 2400 is a Phone with 420 but a Tablet
    // with 0. Platforms the rule does not know give a text that quotes their name.
    EXPECT_EQ(QuennelDefaults::DeviceTypeFor("android", 1080, 2400, 420.0f), "Phone");
    EXPECT_EQ(QuennelDefaults::DeviceTypeFor("android", 1600, 2560, 160.0f), "Tablet");
    EXPECT_EQ(QuennelDefaults::DeviceTypeFor("android", 1080, 2400, 0.0f), "Tablet");
    EXPECT_EQ(QuennelDefaults::DeviceTypeFor("linux", 1, 1, 1.0f), R"js(Unknown (platform="linux"))js");
    // Some codes are renamed, such as nb to no and sh to sr. A two-letter code without a mapping,
    // here hi, gives two dashes, while an empty or three-letter one gives two question marks.
    const std::pair<const char*, const char*> languages[] = {{"de", "de"}, {"zh", "zh"}, {"nb", "no"}, {"sh", "sr"}, {"hi", "--"}, {"", "??"}, {"fil", "??"}};
    for (const auto& [platform, code] : languages) EXPECT_EQ(QuennelDefaults::LanguageCode(platform), code) << platform;
    EXPECT_EQ(QuennelDefaults::TimezoneText(330), "GMT+05:30");
    EXPECT_EQ(QuennelDefaults::TimezoneText(0), "GMT+00:00");
    // The sign has to be split off before dividing: 210 minutes are 3 hours and 30 minutes,
    // whereas dividing -210 directly would leave -30 as the minutes.
    EXPECT_EQ(QuennelDefaults::TimezoneText(-210), "GMT-03:30");
}

}  // namespace
}  // namespace Stonewake::Testing
