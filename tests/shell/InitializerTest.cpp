#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "platform/libraries/NativeLibrary.h"
#include "engine/core/Application.h"
#include "engine/screen/Screen.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/startup/StartupHooks.h"
#include "scenes/boot/BootScene.h"
#include "shell/audio/AudioController.h"
#include "shell/init/Initializer.h"
#include "shell/init/ShellInitModules.h"
#include "shell/init/modules/SaveInitModule.h"
#include "shell/init/modules/ScreenSettings.h"
#include "shell/save/SaveController.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"
#include "tests/support/OfflineBoot.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;
using Stonewake::Testing::TestDataFolder;

// A module that notes when it runs, and may fail.
class NotingModule final : public InitModule {
public:
    NotingModule(std::string name_, std::vector<std::string>* journal_, bool fails_ = false)
        : name(std::move(name_)), journal(journal_), fails(fails_) {}
    std::string_view ModuleName() const override { return name; }
    void CreateComponent() override {
        journal->push_back(name);
        if (fails) throw std::runtime_error("no service today");
    }

private:
    std::string name;
    std::vector<std::string>* journal;
    bool fails;
};

// Reads the store as soon as it wakes, as a content scene's component would.
class EarlyReader final : public Engine::Component {
public:
    void Awake() override { record = SaveController::GetSaveObject<SaveTest::CounterRecord>("level"); }
    SaveTest::CounterRecord* record = nullptr;
};

TEST(Initializer, RunsTheModulesOnceInTheirOrderSkippingEmptyAndFailingOnes) {
    SaveTest::LogLines log;
    std::vector<std::string> journal;
    auto settings = std::make_shared<ProjectInitSettings>(std::vector<std::shared_ptr<InitModule>>{
        std::make_shared<NotingModule>("First", &journal), nullptr, std::make_shared<NotingModule>("Broken", &journal, true),
        std::make_shared<NotingModule>("Last", &journal)});
    HeadlessPlayer player;
    player.AddScene("Boot", [&](Engine::Scene&) { Engine::Object::Create("Initializer").AddComponent<Initializer>(settings); });
    player.Boot("Boot");

    EXPECT_EQ(journal, (std::vector<std::string>{"First", "Broken", "Last"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Start-up module \"Broken\" failed: no service today"), 1);
    ASSERT_NE(Initializer::HostObject(), nullptr);
    EXPECT_EQ(Initializer::InitSettings(), settings.get());

    // The boot scene loaded again brings a second Initializer, which stays inert.
    player.Scenes().LoadScene("Boot");
    player.StepFrames(2);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_TRUE(Initializer::HostObject()->GetScene()->IsPersistent());
}

TEST(Initializer, TheStoreIsLoadedBeforeOtherComponentsOfTheBootSceneWake) {
    SaveTest::WriteBytes(SaveTest::SavePath(),
                         SaveTest::Encode(SaveTest::StoreOf({{StringKey("level"), std::string(R"({"Value":41})"), true}})));
    auto save = std::make_shared<SaveInitModule>();
    auto settings = std::make_shared<ProjectInitSettings>(std::vector<std::shared_ptr<InitModule>>{save});
    EarlyReader* reader = nullptr;
    HeadlessPlayer player;
    player.AddScene("Boot", [&](Engine::Scene&) {
        // Made first, yet it wakes after the Initializer.
        reader = &Engine::Object::Create("Reader").AddComponent<EarlyReader>();
        Engine::Object::Create("Initializer").AddComponent<Initializer>(settings);
    });
    player.Boot("Boot");
    ASSERT_NE(reader->record, nullptr);
    EXPECT_EQ(reader->record->Value, 41);
}

TEST(Initializer, TheProjectBootSceneStartsEveryShellServiceThenReachesTheMenu) {
    ASSERT_EQ(setenv(Engine::ContentLoader::RootVariable, STONEWAKE_CONTENT_DIR, 1), 0);
    Engine::Platform::NativeLibrary::SetFolder(STONEWAKE_NATIVE_LIBRARY_DIR);
    SaveTest::LogLines log;
    HeadlessPlayer player;
    // As the player does: the consent flow hands other threads' answers over through the
    // foundation's dispatcher.
    Velmora::Core::RegisterStartupHooks(player.Runtime());
    player.AddScene(Stonewake::Scenes::BootSceneName, Stonewake::Scenes::BuildBootScene);
    player.AddScene("Menu", [](Engine::Scene&) {});
    player.Boot(Stonewake::Scenes::BootSceneName);
    Stonewake::Testing::KeepBootOffline();
    unsetenv(Engine::ContentLoader::RootVariable);
    // The boot states take the app through the consent flow (its country lookup answered at
    // once with a failure) to the menu.
    for (int frame = 0; frame < 600 && player.Scenes().GetSceneByName("Menu") == nullptr; ++frame) {
        player.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(player.Scenes().GetSceneByName("Menu"), nullptr);

    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ""), 0);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    const AudioClips* clips = AudioController::AudioClips();
    ASSERT_NE(clips, nullptr);
    for (const auto& clip : {clips->figurePlace, clips->figurePick, clips->lineCollected, clips->levelComplete, clips->levelFail,
                             clips->levelRevive, clips->requirementMet, clips->buttonSound}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.0f) << clip->Name();
        EXPECT_LT(clip->Length(), 1.5f) << clip->Name();
    }
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Application::SleepTimeout(), Engine::Application::NeverSleep);
    EXPECT_EQ(player.Scenes().FindObjectsOfType<Engine::AudioSource>().size(), 4u);
}

TEST(Initializer, BadStartUpContentNamesTheFileAndField) {
    InitModuleCatalog catalog;
    AddShellInitModules(catalog);
    const auto root = TestDataFolder() / "content";
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"modules": [{"module": "Save Controller"}, {"module": "Jetpack"}]})",
         "modules[1].module: unknown start-up module \"Jetpack\""},
        {R"({"modules": [{"module": "Save Controller", "autoSaveDelay": "soon"}]})", "modules[0].autoSaveDelay"},
        {R"({"modules": [{"module": "Screen Settings", "defaultFrameRate": 75}]})",
         "modules[0].defaultFrameRate: expected 30, 60, 90 or 120"},
        {R"({"modules": [{"module": "Audio Controller", "audioSettings": "audio/missing.json"}]})", "audio/missing.json"},
    };
    for (const auto& c : cases) {
        SaveTest::WriteBytes(root / "init" / "ProjectInitSettings.json", c.json);
        Engine::ContentLoader content(root);
        try {
            (void)ProjectInitSettings::Load(content, catalog);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("init/ProjectInitSettings.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

TEST(Initializer, ScreenSettingsFollowTheDisplayOnlyWhenAsked) {
    HeadlessPlayer player;
    player.Boot();
    ScreenSettings screen;
    screen.setFrameRateAutomatically = true;
    screen.defaultFrameRate = ScreenSettings::AllowedFrameRates::Rate30;
    screen.sleepTimeout = 120;
    const struct {
        int refreshRate;
        int expected;
    } cases[] = {{59, 59}, {120, 120}, {0, 30}};
    for (const auto& c : cases) {
        Engine::ScreenInfo info;
        info.refreshRate = c.refreshRate;
        Engine::Screen::Set(info);
        screen.CreateComponent();
        EXPECT_EQ(Engine::Application::TargetFrameRate(), c.expected) << c.refreshRate;
    }
    screen.setFrameRateAutomatically = false;
    screen.CreateComponent();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(Engine::Application::SleepTimeout(), 120);
    Engine::Screen::Reset();
}

}  // namespace
