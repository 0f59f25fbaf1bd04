/*
 * Runs the whole consent flow, from a first state through the consent state to a menu state,
 * against a scripted country service on a local HTTPS server. Each test makes a world, sets the
 * reply, boots, and steps frames until the menu is active. It then checks what came out: reported
 * events, the stored consent, the request state or the number of forms shown. The HTTP client and
 * the country service address are global, so the world points them at its server and resets them
 * when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "appflow/privacy/AccountDeletionStatesListener.h"
#include "appflow/privacy/GdprSessionListener.h"
#include "appflow/privacy/UserAccountDeletionImplementation.h"
#include "appflow/privacy/UserPrivacyImplementation.h"
#include "appflow/services/consent/GDPR.h"
#include "appflow/statesmanager/QVStatesContainerInstantiator.h"
#include "appflow/statesmanager/QVStatesContainerManagerSetup.h"
#include "appflow/statesmanager/QVStatesManager.h"
#include "appflow/userprivacy/GdprManager.h"
#include "appflow/userprivacy/GdprState.h"
#include "appflow/userprivacy/PrivacyInstaller.h"
#include "appflow/userprivacy/analytics/Events.h"
#include "appflow/userprivacy/serverless/GDPRServerlessImplementation.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/json/RecordJson.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "foundation/events/GlobalEventDispatcher.h"
#include "foundation/network/Ip2Country.h"
#include "foundation/network/SharedHttp.h"
#include "tests/appflow/AppFlowPlayer.h"
#include "tests/appflow/FakeConsentLibrary.h"
#include "tests/support/LoopbackHttpsServer.h"

namespace {

using namespace Velmora;
using StatesManager::QVState;
using StatesManager::QVStatesManager;
using UserPrivacy::Analytics::Events;

// Stand-ins for the boot's first and last states: the first queues the consent state, as the
// boot state does; the last is where the consent flow leads.
struct FirstState final : QVState {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.FirstState";
    explicit FirstState(Engine::Ref<QVStatesManager> manager) : QVState(std::move(manager), "FirstState") {}
    static std::shared_ptr<FirstState> Create(Engine::DiContainer& c) { return std::make_shared<FirstState>(c.ResolveSceneObject<QVStatesManager>()); }
    Engine::Task<void> OnStateEnter() override {
        // Requested during entry, so it waits in the queue until this state has become active.
        statesManager->TransitionTo<UserPrivacy::GdprState>();
        co_return;
    }
};
// Requests no further transition, so the machine rests here once the flow has ended.
struct MenuState final : QVState {
    static constexpr std::string_view TypeFullName = "Velmora.Tests.MenuState";
    explicit MenuState(Engine::Ref<QVStatesManager> manager) : QVState(std::move(manager), "MenuState") {}
    static std::shared_ptr<MenuState> Create(Engine::DiContainer& c) { return std::make_shared<MenuState>(c.ResolveSceneObject<QVStatesManager>()); }
};

// The boot's privacy wiring with the game's own hooks and listeners, the shipped country lists,
// and the country service on a loopback HTTPS server.
class ConsentFlowWorld {
public:
    explicit ConsentFlowWorld(Engine::RuntimePlatform platform) : player(platform) {
        server.ServeScripted("/");
        server.Start();
        Core::SharedHttp::Client().SetOptions(server.ClientOptions());
        Core::Ip2Country::SetIp2CountryServiceUrl(server.Url("/"));
        Core::GlobalEventDispatcher::AddSubscriber<Events>([this](const Events& report) {
            // One line per event: context, step and, if present, the click result, as in
            // "ad_consent_cmp Click gave_ad_permission".
            reports.push_back(report.Context + " " + report.Step + (report.ClickResult ? " " + *report.ClickResult : ""));
        }, Engine::SubscriberKey::Of(this));
    }
    // Without this reset, later tests in the same process would keep calling a server that is
    // gone.
    ~ConsentFlowWorld() {
        Core::SharedHttp::Client().SetOptions({});
        Core::Ip2Country::SetIp2CountryServiceUrl(std::string(Core::Ip2Country::DefaultServiceUrl));
    }

    void Reply(const std::string& body, int status = 200, int delayMs = 0) { server.SetReply(body, status, delayMs); }

    void Boot() {
        manager = &Engine::Object::Create("MainStatesManager").AddComponent<QVStatesManager>();
        // The states and the privacy hook resolve the manager from the container, so it is bound
        // before any of them can be made.
        container->BindSceneObject<QVStatesManager>(*manager);
        auto setup = std::make_shared<StatesManager::QVStatesContainerManagerSetup>(container);
        setup->RegisterState<FirstState>(true, StatesManager::QVStatesCachingMode::DiscardInstanceAfterExit);
        setup->RegisterState<UserPrivacy::GdprState>(false, StatesManager::QVStatesCachingMode::DiscardInstanceAfterExit);
        setup->RegisterState<MenuState>(false, StatesManager::QVStatesCachingMode::DiscardInstanceAfterExit);
        container->BindSingle<UserPrivacy::IUserPrivacyImplementation>([](Engine::DiContainer& c) {
            // MenuState is handed over as the state that follows the consent flow; the hook itself
            // does not know the test's types.
            return std::make_shared<Privacy::UserPrivacyImplementation>(c.ResolveSceneObject<QVStatesManager>(), typeid(MenuState));
        });
        container->BindSingle<UserPrivacy::IUserAccountDeletionImplementation, Privacy::UserAccountDeletionImplementation>();
        UserPrivacy::PrivacyInstaller privacy(UserPrivacy::CountryPrivacyData::Load(Engine::ContentLoader::DefaultRoot()));
        privacy.InstallBindings(*container);
        gdprManager = container->Resolve<UserPrivacy::GdprManager>();
        // Made before Initialize, so no transition can happen before the listener exists, and held
        // as a member so that it lives as long as the world.
        sessionListener = std::make_unique<Privacy::GdprSessionListener>(gdprManager, *manager, typeid(FirstState));
        manager->Initialize(std::make_shared<StatesManager::QVStatesContainerInstantiator>(container), setup);
        // Added after Initialize and still hears the first entry, because that entry waits for the
        // next frame.
        manager->AddEnterEventListener([this](const StatesManager::StateEventArgs& args, QVStatesManager*) {
            timeline.push_back(fmt::format("{0} enter {1}", Frame(), args.State->ClassName()));
        });
        firstFrame = Engine::Time::FrameCount() + 1;
    }
    int64_t Frame() const { return Engine::Time::FrameCount() - firstFrame + 1; }
    bool InMenu() const { return manager->ActiveStateType() == std::type_index(typeid(MenuState)); }
    // Steps frames that do not move the clock until the menu state is active.
    bool RunToMenu(double frameSeconds = 0.0) { return player.StepUntil([this] { return InMenu(); }, frameSeconds); }

    // Declared first and so destroyed last, after the server, the container and what was resolved
    // from it.
    Testing::AppFlowPlayer player;
    Stonewake::Testing::LoopbackHttpsServer server;
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();
    QVStatesManager* manager = nullptr;
    std::shared_ptr<UserPrivacy::GdprManager> gdprManager;
    std::unique_ptr<Privacy::GdprSessionListener> sessionListener;
    std::vector<std::string> timeline;
    std::vector<std::string> reports;
    int64_t firstFrame = 0;
};

// Reads the record back from the player prefs, so a test sees what was really stored and not what
// the service holds in memory.
Services::GDPR::ConsentData StoredConsent() {
    return Engine::FromJson<Services::GDPR::ConsentData>(Engine::PlayerPrefs::GetString(UserPrivacy::Serverless::GDPRServerlessImplementation::ConsentDataKey));
}

TEST(ConsentFlowTest, ACountryWithoutConsentLawGoesStraightToTheMenu) {
    ConsentFlowWorld world(Engine::RuntimePlatform::LinuxPlayer);
    world.Reply(R"({"country": {"code": "NZ"}})");
    world.Boot();
    ASSERT_TRUE(world.RunToMenu());
    // One entry each for FirstState, GdprState and MenuState; a larger count would mean that a
    // state was entered again.
    ASSERT_EQ(world.timeline.size(), 3u);
    EXPECT_EQ(world.timeline[0], "1 enter FirstState");
    EXPECT_EQ(world.timeline[1], "4 enter GdprState") << "queued in frame 1, active in 2, exits in 3";
    // A failed lookup gives the same report, so the stored NotRelevant state below is what shows
    // that this lookup succeeded.
    EXPECT_EQ(world.reports, std::vector<std::string>{"login_menu Impression no_ad_permission_required"});
    EXPECT_EQ(StoredConsent().state, Services::GDPR::ConsentState::NotRelevant);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UserPrivacy::GdprManager::PrivacyPolicyConsentKey), 1);
}

TEST(ConsentFlowTest, OptInAndOptOutCountriesEndWithoutAPopupInThisGame) {
    for (const char* reply : {R"({"country": {"code": "BR"}})", R"({"country": {"code": "US", "region": "CA"}})"}) {
        SCOPED_TRACE(reply);
        // Built inside the loop, so the two replies do not share a container, a manager or a list
        // of reports.
        ConsentFlowWorld world(Engine::RuntimePlatform::LinuxPlayer);
        world.Reply(reply);
        world.Boot();
        ASSERT_TRUE(world.RunToMenu());
        EXPECT_TRUE(world.reports.empty()) << "no popup, so nothing reported";
        // Both countries store this popup type, so the type alone does not mean that a popup was
        // shown.
        EXPECT_EQ(StoredConsent().consentPopupType, Services::GDPR::ConsentPopupType::Vl);
        EXPECT_EQ(world.gdprManager->FitchwellServerResponseState(), UserPrivacy::RequestState::FinishedWithSuccess);
    }
}

TEST(ConsentFlowTest, ACmpCountryShowsTheFormAndTakesAnAnswerFromAWorkerThread) {
    ConsentFlowWorld world(Engine::RuntimePlatform::Android);
    Testing::FakeConsentLibrary library;
    // The answer arrives on a thread other than the one stepping frames. The manager refuses
    // TransitionTo off the main thread, so the flow has to carry the answer back before it can
    // move on.
    library.answer = Testing::FakeConsentLibrary::Answer::FromWorkerThread;
    library.status = 2;
    library.consentValue = true;
    library.consentMode = {{"adStorage", 1}, {"analyticsStorage", 1}};
    world.Reply(R"({"country": {"code": "DE"}})");
    world.Boot();
    ASSERT_TRUE(world.RunToMenu());
    EXPECT_EQ(library.formsShown, 1);
    EXPECT_EQ(world.reports, std::vector<std::string>{"ad_consent_cmp Click gave_ad_permission"});
    // The answer went to the consent service, which keeps it for the next start.
    ASSERT_TRUE(world.player.StepUntil([] { return StoredConsent().state == Services::GDPR::ConsentState::Answered; }));
    // The wait above is needed because the menu can become active before the answer is stored.
    EXPECT_TRUE(StoredConsent().consentIsGiven);
}

TEST(ConsentFlowTest, AnObtainedConsentShowsNoForm) {
    ConsentFlowWorld world(Engine::RuntimePlatform::Android);
    Testing::FakeConsentLibrary library;
    library.status = 3;
    world.Reply(R"({"country": {"code": "FR"}})");
    world.Boot();
    ASSERT_TRUE(world.RunToMenu());
    EXPECT_EQ(library.formsShown, 0);
    // A click is reported although no form appeared, so this event does not count forms;
    // formsShown does.
    EXPECT_EQ(world.reports, std::vector<std::string>{"ad_consent_cmp Click denied_ad_permission"});
}

TEST(ConsentFlowTest, AFormThatFailsToShowStillEndsInTheMenu) {
    ConsentFlowWorld world(Engine::RuntimePlatform::Android);
    Testing::FakeConsentLibrary library;
    library.status = 2;
    library.showFails = true;
    library.answer = Testing::FakeConsentLibrary::Answer::AfterFrames;
    library.answerAfterFrames = 5;
    world.Reply(R"({"country": {"code": "FR"}})");
    world.Boot();
    // A flow that kept waiting for a form that failed to show would not reach the menu and would
    // fail here.
    ASSERT_TRUE(world.RunToMenu());
    // The attempt is counted even though showing the form failed.
    EXPECT_EQ(library.formsShown, 1);
}

TEST(ConsentFlowTest, AFailedOrLateLookupEndsTheFlowWithoutPolicies) {
    struct Case {
        const char* name;
        int status;
        int delayMs;
        double frameSeconds;
    };
    // The first case fails by its status while the clock stands still. The second has status 200
    // and a valid body, but 1500 ms late, while each frame moves the clock by 0.05 s, so 20 frames
    // pass one second; its error has to come from the waiting.
    for (const Case& failing : {Case{"failed", 500, 0, 0.0}, Case{"timed out", 200, 1500, 0.05}}) {
        SCOPED_TRACE(failing.name);
        ConsentFlowWorld world(Engine::RuntimePlatform::LinuxPlayer);
        world.Reply(R"({"country": {"code": "DE"}})", failing.status, failing.delayMs);
        world.Boot();
        ASSERT_TRUE(world.RunToMenu(failing.frameSeconds));
        EXPECT_EQ(world.gdprManager->FitchwellServerResponseState(), UserPrivacy::RequestState::FinishedWithError);
        EXPECT_EQ(world.reports, std::vector<std::string>{"login_menu Impression no_ad_permission_required"});
        // The missing key separates a failed lookup from a country without a consent law, which
        // stores NotRelevant.
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(UserPrivacy::Serverless::GDPRServerlessImplementation::ConsentDataKey)) << "nothing stored";
    }
}

}  // namespace
