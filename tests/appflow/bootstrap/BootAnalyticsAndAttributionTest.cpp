#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "analytics/attribution/game/GameAppsflyerManager.h"
#include "analytics/client/Quennel.h"
#include "analytics/defaults/QuennelDefaults.h"
#include "analytics/environments/EnvironmentsDefinition.h"
#include "analytics/game/QuennelInitializer.h"
#include "appflow/userprivacy/analytics/Events.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/events/GlobalEventDispatcher.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/device/DeviceFacts.h"
#include "tests/analytics/AnalyticsTestSupport.h"
#include "tests/appflow/FakeConsentLibrary.h"
#include "tests/appflow/bootstrap/BootWorld.h"
#include "tests/support/OfflineBoot.h"

namespace Velmora::Testing {
namespace {

using Engine::Platform::FakeAttributionClient;
using UserPrivacy::RequestState;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The boot's analytics starter: nothing is sent before the consent state is left; then the
// client starts with the production keys (the shipped build environment) and the device's
// identifier, and the client-init events reach the service with a valid checksum.
TEST(BootAnalytics, AnalyticsStartsWhenTheConsentStateIsLeftAndReachesTheService) {
    BootWorld world;
    Stonewake::Testing::AnalyticsServer service;
    world.Boot();
    // This test is about analytics: the country lookup is refused, so the flow ends without policies.
    Stonewake::Testing::KeepBootOffline();
    service.Configure();
    QuennelEvents::QuennelDefaults::SetProvider(std::make_shared<Stonewake::Testing::FixedDeviceFacts>());
    Quennel& client = Quennel::Singleton::instance();

    bool startedBeforeTheExit = false;
    const auto leftConsent = [&world] {
        for (const std::string& entry : world.timeline) {
            if (Contains(entry, "exit GdprState")) return true;
        }
        return false;
    };
    ASSERT_TRUE(world.StepUntil([&] {
        if (!leftConsent()) startedBeforeTheExit = startedBeforeTheExit || client.Started() || Stonewake::QuennelInitializer::IsInitialized();
        return world.Active() == "MainMenuState";
    }));
    EXPECT_FALSE(startedBeforeTheExit);
    EXPECT_TRUE(client.Started());

    ASSERT_TRUE(world.StepUntil([&] { return !service.Requests().empty(); }));
    const auto first = service.Requests().front();
    EXPECT_TRUE(first.checksumValid);
    EXPECT_EQ(first.apikey, QuennelEvents::EnvironmentsDefinition::GetEnvironmentProperties("production")->ApiKey);
    EXPECT_TRUE(Contains(first.body, R"("client_init":[)")) << first.body;
    EXPECT_TRUE(Contains(first.body, "\"user_id\":\"" + Engine::Platform::DeviceFacts::DeviceUniqueIdentifier() + "\"")) << first.body;
}

// The boot's attribution manager through the real state machine: the client is set up and
// started once, and only after the consent service has answered; where the answer asks for the
// certified form, only after the player answered it and the consent state was left.
struct AttributionCase {
    const char* name;
    bool phone;
    const char* reply;
    bool formShown;
};

TEST(BootAttribution, TheClientStartsOnlyAfterConsentIsAnswered) {
    const AttributionCase cases[] = {
        {"consent country, certified form", true, R"({"country": {"code": "DE"}})", true},
        {"no consent needed", false, R"({"country": {"code": "NZ"}})", false},
    };
    for (const AttributionCase& test : cases) {
        SCOPED_TRACE(test.name);
        BootWorld world(test.phone ? Engine::RuntimePlatform::Android : Engine::RuntimePlatform::LinuxPlayer);
        Engine::PlayerPrefs::DeleteAll();
        std::optional<FakeConsentLibrary> library;
        if (test.phone) {
            library.emplace();
            // The player takes a while over the form: the client must wait for the answer.
            library->answer = FakeConsentLibrary::Answer::AfterFrames;
            library->answerAfterFrames = 40;
            library->status = 2;
            library->consentValue = true;
            library->consentMode = {{"analyticsStorage", 1}};
        }
        world.Reply(test.reply);
        world.Boot();
        auto attribution = std::make_shared<FakeAttributionClient>();
        auto* manager = world.player.Scenes().FindObjectOfType<Appsflyer::GameAppsflyerManager>();
        ASSERT_NE(manager, nullptr);
        manager->SetAttributionClient(attribution);

        std::optional<int64_t> formAnswered;
        Core::GlobalEventDispatcher::AddSubscriber<UserPrivacy::Analytics::Events>(
            [&](const UserPrivacy::Analytics::Events& report) {
                if (report.Context == UserPrivacy::Analytics::Events::CMP::CmpContext) formAnswered = world.Frame();
            },
            Engine::SubscriberKey::Of(&formAnswered));
        std::optional<int64_t> consentAnswered;
        std::optional<int64_t> started;
        ASSERT_TRUE(world.StepUntil([&] {
            const RequestState answer = world.Gdpr()->FitchwellServerResponseState();
            if (!consentAnswered && (answer == RequestState::FinishedWithSuccess || answer == RequestState::FinishedWithError)) consentAnswered = world.Frame();
            if (!started && !attribution->CallsNamed("startSDK").empty()) started = world.Frame();
            return started && world.Active() == "MainMenuState";
        }));
        Core::GlobalEventDispatcher::RemoveSubscriber<UserPrivacy::Analytics::Events>(Engine::SubscriberKey::Of(&formAnswered));

        ASSERT_TRUE(consentAnswered);
        EXPECT_GE(*started, *consentAnswered);
        EXPECT_EQ(attribution->CallsNamed("initSDK").size(), 1u);
        EXPECT_EQ(attribution->CallsNamed("startSDK").size(), 1u);
        std::size_t init = 0, start = 0;
        for (std::size_t i = 0; i < attribution->Calls().size(); ++i) {
            if (attribution->Calls()[i].name == "initSDK") init = i;
            if (attribution->Calls()[i].name == "startSDK") start = i;
        }
        EXPECT_LT(init, start);
        EXPECT_EQ(formAnswered.has_value(), test.formShown);
        if (test.formShown) {
            EXPECT_EQ(library->formsShown, 1);
            EXPECT_GT(*started, *formAnswered) << "never before the player answers the form";
            int64_t exit = 0;
            for (const std::string& entry : world.timeline) {
                if (Contains(entry, "exit GdprState")) exit = std::stoll(entry);
            }
            EXPECT_GE(*started, exit) << "the certified path waits until the consent state is left";
        }
    }
}

}  // namespace
}  // namespace Velmora::Testing
