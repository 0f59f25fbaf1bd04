#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "shell/init/Initializer.h"
#include "shell/init/loading/GameLoading.h"
#include "shell/init/modules/InitializerInitModule.h"
#include "shell/ui/SystemMessage.h"
#include "tests/shell/SaveTestSupport.h"
#include "tests/support/HeadlessPlayer.h"

namespace {

using namespace Velmora::BlockGame;
using Stonewake::Testing::HeadlessPlayer;

// Boots a first scene whose Initializer runs only "Initializer Settings" from the real content.
void BootWithSystemMessages(HeadlessPlayer& player, bool linkTemplate) {
    player.AddScene("Boot", [linkTemplate](Engine::Scene&) {
        Engine::ContentLoader content(STONEWAKE_CONTENT_DIR);
        auto module = std::make_shared<InitializerInitModule>();
        if (linkTemplate) {
            *module = InitializerInitModule::FromContent(content.Load("init/ProjectInitSettings.json").Array("modules").front(), content);
        }
        Engine::Object::Create("Initializer").AddComponent<Initializer>(std::make_shared<ProjectInitSettings>(std::vector<std::shared_ptr<InitModule>>{module}));
    });
    player.Boot("Boot");
    player.StepFrames(1);
}

bool MessageShown() {
    const SystemMessage* panel = SystemMessage::FloatingMessage();
    return panel != nullptr && panel->messagePanelRectTransform->GetObject().ActiveSelf();
}

TEST(SystemMessage, AMessageFadesOutAfterItsTimeAndWaitsWhileLoadingShows) {
    HeadlessPlayer player;
    BootWithSystemMessages(player, true);
    ASSERT_NE(SystemMessage::FloatingMessage(), nullptr);
    EXPECT_EQ(SystemMessage::FloatingMessage()->GetTransform().Parent(), Initializer::Transform());
    EXPECT_FALSE(MessageShown());

    SystemMessage::ShowMessage("Saved", 1.0f);
    player.StepSeconds(0.9);
    EXPECT_TRUE(MessageShown());
    EXPECT_FLOAT_EQ(SystemMessage::FloatingMessage()->MessagePanelCanvasGroup()->Alpha(), 1.0f);
    // A second message during the fade starts again at full opacity.
    player.StepSeconds(0.3);
    SystemMessage::ShowMessage("Again", 1.0f);
    EXPECT_FLOAT_EQ(SystemMessage::FloatingMessage()->MessagePanelCanvasGroup()->Alpha(), 1.0f);
    EXPECT_EQ(SystemMessage::FloatingMessage()->messageText->GetText(), "Again");
    player.StepSeconds(1.6);
    EXPECT_FALSE(MessageShown());

    SystemMessage::ShowLoadingPanel();
    SystemMessage::ShowMessage("Hidden");
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(SystemMessage::FloatingMessage()->loadingPanelObject->ActiveSelf());
    SystemMessage::HideLoadingPanel();
    EXPECT_FALSE(SystemMessage::FloatingMessage()->loadingPanelObject->ActiveSelf());
}

TEST(SystemMessage, WithoutATemplateTheCallsOnlyLog) {
    SaveTest::LogLines log;
    HeadlessPlayer player;
    BootWithSystemMessages(player, false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "template isn't linked"), 1);
    SystemMessage::ShowMessage("Hello");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "ShowMessage() method has called, but module isn't initialized!"), 1);
}

// Finishes when the test says so.
class ManualTask final : public LoadingTask {
public:
    explicit ManualTask(std::vector<std::string>* journal_, std::string name_) : journal(journal_), name(std::move(name_)) {}
    void OnTaskActivated() override { journal->push_back(name); }

private:
    std::vector<std::string>* journal;
    std::string name;
};

TEST(GameLoading, RunsTheTasksInTurnThenLoadsTheNextSceneAndWaitsTheMinimumTime) {
    HeadlessPlayer player;
    player.AddScene("Loader", [](Engine::Scene&) {});
    player.AddScene("Next", [](Engine::Scene&) {});
    player.Boot("Loader");
    std::vector<std::string> journal;
    auto first = std::make_shared<ManualTask>(&journal, "first");
    auto second = std::make_shared<ManualTask>(&journal, "second");
    GameLoading::AddTask(first);
    GameLoading::AddTask(second);
    bool loaded = false;
    int finished = 0;
    Engine::SubscriberKey key = Engine::SubscriberKey::Of(&finished);
    GameLoading::OnLoadingFinished().Subscribe(key, [&] { ++finished; });
    GameLoading::LoadGameScene([&] { loaded = true; });

    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    first->CompleteTask(LoadingTask::CompleteStatus::Completed);
    player.StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(player.Scenes().GetSceneByName("Next"), nullptr);
    second->CompleteTask(LoadingTask::CompleteStatus::Completed);
    player.StepFrames(3);
    EXPECT_NE(player.Scenes().GetSceneByName("Next"), nullptr);
    EXPECT_FALSE(loaded) << "not before the minimum loading time";
    player.StepSeconds(GameLoading::MINIMUM_LOADING_TIME);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(finished, 1);
}

TEST(GameLoading, ManualModeWaitsForReadyToHideAndRemindsAfterTenSeconds) {
    SaveTest::LogLines log;
    HeadlessPlayer player;
    player.AddScene("Loader", [](Engine::Scene&) {});
    player.AddScene("Next", [](Engine::Scene&) {});
    player.Boot("Loader");
    GameLoading::EnableManualControlMode();
    bool loaded = false;
    GameLoading::LoadGameScene([&] { loaded = true; });
    player.StepSeconds(GameLoading::MINIMUM_LOADING_TIME + GameLoading::ReadyToHideReminderSeconds + 0.5);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "forget to call MarkAsReadyToHide"), 1);
    GameLoading::MarkAsReadyToHide();
    player.StepFrames(2);
    EXPECT_TRUE(loaded);
}

}  // namespace
