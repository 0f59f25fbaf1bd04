#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "appflow/bootstrap/BootstrapState.h"
#include "appflow/userprivacy/RequestState.h"
#include "appflow/userprivacy/analytics/Events.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/events/GlobalEventDispatcher.h"
#include "tests/appflow/FakeConsentLibrary.h"
#include "tests/appflow/bootstrap/BootWorld.h"

namespace Velmora::Testing {
namespace {

using UserPrivacy::RequestState;
using UserPrivacy::Analytics::Events;

// The boot from its first frame to the main menu state through the consent flow, for each kind
// of country answer. The first four frames never wait: the boot state is entered in 1, active
// in 2, exits in 3 and the consent state is entered in 4. From there the consent state waits
// for the country lookup (on the pool). A flow that ends within the consent state's entry asks
// for the menu in the entry's last frame (R): the state becomes active in R + 1 and exits in
// R + 2 (E). A form answered later asks while the state is already active: the answer reaches
// the main thread through the dispatcher before or after the machine's step of that frame, so
// the state exits in the frame of the answer or the next. Either way the menu state is entered
// in E + 1 (which starts the menu's load) and is active in E + 2, when "Menu" is there.
struct BootCase {
    const char* name;
    const char* reply;
    int status;
    int delayMs;
    double frameSeconds;
    bool phone;  // the phone's consent library (a fake that answers from a worker thread)
    bool formAnswered;
    RequestState answer;
    std::vector<std::string> reports;
    int formsShown;
};

const std::vector<BootCase>& Cases() {
    static const std::vector<BootCase> cases = {
        {"consent needed", R"({"country": {"code": "DE"}})", 200, 0, 1.0 / 60, true, true, RequestState::FinishedWithSuccess,
         {"ad_consent_cmp Click gave_ad_permission"}, 1},
        {"opt-in country", R"({"country": {"code": "BR"}})", 200, 0, 1.0 / 60, false, false, RequestState::FinishedWithSuccess, {}, 0},
        {"opt-out state", R"({"country": {"code": "US", "region": "CA"}})", 200, 0, 1.0 / 60, false, false, RequestState::FinishedWithSuccess, {}, 0},
        {"not needed", R"({"country": {"code": "NZ"}})", 200, 0, 1.0 / 60, false, false, RequestState::FinishedWithSuccess,
         {"login_menu Impression no_ad_permission_required"}, 0},
        {"lookup failed", R"({"country": {"code": "DE"}})", 500, 0, 1.0 / 60, false, false, RequestState::FinishedWithError,
         {"login_menu Impression no_ad_permission_required"}, 0},
        // The reply comes long after the lookup's 5 s on the game clock, which runs fast here.
        {"lookup timed out", R"({"country": {"code": "DE"}})", 200, 1500, 0.05, false, false, RequestState::FinishedWithError,
         {"login_menu Impression no_ad_permission_required"}, 0},
    };
    return cases;
}

TEST(BootTimeline, FromTheFirstFrameToTheMenuThroughTheConsentFlow) {
    for (const BootCase& test : Cases()) {
        SCOPED_TRACE(test.name);
        BootWorld world(test.phone ? Engine::RuntimePlatform::Android : Engine::RuntimePlatform::LinuxPlayer);
        // Each case is a first start: no answer kept from the one before.
        Engine::PlayerPrefs::DeleteAll();
        std::optional<FakeConsentLibrary> library;
        if (test.phone) {
            library.emplace();
            library->answer = FakeConsentLibrary::Answer::FromWorkerThread;
            library->status = 2;
            library->consentValue = true;
            library->consentMode = {{"adStorage", 1}, {"analyticsStorage", 1}};
        }
        world.Reply(test.reply, test.status, test.delayMs);
        world.Boot();
        std::vector<std::string> reports;
        std::optional<int64_t> reportedFormAnswer;
        Core::GlobalEventDispatcher::AddSubscriber<Events>(
            [&](const Events& report) {
                reports.push_back(report.Context + " " + report.Step + (report.ClickResult ? " " + *report.ClickResult : ""));
                if (report.Context == Events::CMP::CmpContext) reportedFormAnswer = world.Frame();
            },
            Engine::SubscriberKey::Of(&reports));

        // The frames that never wait.
        const std::vector<std::string> firstFrames = {"none", "BootstrapState", "BootstrapState", "BootstrapState"};
        for (std::size_t frame = 0; frame < firstFrames.size(); ++frame) {
            world.player.StepFrames(1, test.frameSeconds);
            EXPECT_EQ(world.Active(), firstFrames[frame]) << "frame " << frame + 1;
        }
        std::optional<int64_t> asked;
        ASSERT_TRUE(world.StepUntil(
            [&] {
                if (!asked && world.Machine().GetTransitionsQueueCount() > 0) asked = world.Frame();
                return world.Active() == "MainMenuState";
            },
            test.frameSeconds));
        ASSERT_EQ(world.timeline.size(), 5u);
        const int64_t exit = world.Frame() - 2;
        const std::vector<std::string> expected = {"1 enter BootstrapState", "3 exit BootstrapState", "4 enter GdprState",
                                                   fmt::format("{} exit GdprState", exit), fmt::format("{} enter MainMenuState", exit + 1)};
        EXPECT_EQ(world.timeline, expected);
        if (test.formAnswered) {
            ASSERT_TRUE(reportedFormAnswer);
            EXPECT_TRUE(exit == *reportedFormAnswer || exit == *reportedFormAnswer + 1) << "answered in " << *reportedFormAnswer;
        } else {
            ASSERT_TRUE(asked);
            EXPECT_EQ(exit, *asked + 2);
        }
        EXPECT_EQ(world.menuBuilds, 1);
        // Nothing leaves the menu state.
        world.player.StepFrames(30, test.frameSeconds);
        EXPECT_EQ(world.Active(), "MainMenuState");
        EXPECT_EQ(world.menuBuilds, 1);
        EXPECT_EQ(Engine::Application::TargetFrameRate(), Bootstrap::BootstrapState::TargetFrameRate);
        EXPECT_EQ(Engine::Application::SleepTimeout(), Engine::Application::NeverSleep);
        EXPECT_FALSE(Engine::Application::MultiTouchEnabled());

        EXPECT_EQ(world.Gdpr()->FitchwellServerResponseState(), test.answer);
        EXPECT_EQ(reports, test.reports);
        EXPECT_EQ(library ? library->formsShown : 0, test.formsShown);
        EXPECT_EQ(world.server.Requests(), 1) << "one lookup per boot";
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(UserPrivacy::GdprManager::PrivacyPolicyConsentKey), 1);
        Core::GlobalEventDispatcher::RemoveSubscriber<Events>(Engine::SubscriberKey::Of(&reports));
    }
}

}  // namespace
}  // namespace Velmora::Testing
