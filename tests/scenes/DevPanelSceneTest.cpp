#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/board/LevelSave.h"
#include "puzzle/devpanel/DevPanel.h"
#include "puzzle/devpanel/DevPanelEnabler.h"
#include "puzzle/devpanel/DevPanelGameButtons.h"
#include "puzzle/scene/GameData.h"
#include "puzzle/turn/LevelController.h"
#include "puzzle/windows/UIComplete.h"
#include "shell/save/SaveController.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;

// "Game" as `stonewake --dev-panel` plays it (the shipped setting is off).
struct DevPanelWorld {
    explicit DevPanelWorld(ActiveSession session) : enabled(), world(session) { world.SkipStartAnimation(); }
    ~DevPanelWorld() { DevPanelEnabler::UnloadStatic(); }

    struct EnableFirst {
        EnableFirst() { DevPanelEnabler::EnableForThisRun(); }
    } enabled;
    GameSceneWorld world;

    HeadlessPlayer& Player() { return world.player; }
    DevPanel& Panel() {
        DevPanel* panel = Player().Scenes().FindObjectOfType<DevPanel>(true);
        if (panel == nullptr) throw std::runtime_error("no developer panel");
        return *panel;
    }
    DevPanelGameButtons& Buttons() { return *Panel().GetObject().GetComponent<DevPanelGameButtons>(); }
    Engine::Vector2 ToggleCentre() { return Engine::RectTransform::Of(*Panel().panelToggleButton).ScreenRect().Center(); }

    void Press(Engine::Vector2 at, double heldSeconds) {
        Player().PointerDown(at);
        Player().StepSeconds(heldSeconds);
        Player().PointerUp(at);
        Player().StepFrames(1);
    }
    void Tap(Engine::Button& button) {
        Press(Engine::RectTransform::Of(button.GetObject()).ScreenRect().Center(), HeadlessPlayer::DefaultFrameSeconds);
    }
    // Opens the column and presses one of its buttons.
    void Run(Engine::Ref<Engine::Button> DevPanelGameButtons::*button) {
        Press(ToggleCentre(), 0.1);
        Player().StepSeconds(0.5);
        Tap(*(Buttons().*button));
    }
    // Steps until a new "Game" has replaced this one and loaded its level.
    void AwaitReload() {
        Engine::Ref<LevelController> old = LevelController::Instance();
        for (int frame = 0; frame < 600 && (old || LevelController::Instance() == nullptr || !LevelController::IsLevelLoaded()); ++frame)
            Player().StepFrames(1);
        if (old || LevelController::Instance() == nullptr) throw std::runtime_error("the game never reloaded");
    }
};

TEST(DevPanelScene, ATapShowsTheButtonsAndAHoldHidesTheToggle) {
    DevPanelWorld dev(ActiveSession(GameMode::Adventure, 0));
    DevPanel& panel = dev.Panel();
    ASSERT_TRUE(panel.GetObject().ActiveSelf());
    EXPECT_FALSE(panel.buttonsContainer->GetObject().ActiveSelf());

    dev.Press(dev.ToggleCentre(), 0.5);
    EXPECT_TRUE(panel.IsButtonsDisplayed());
    dev.Player().StepSeconds(0.5);
    DevPanelGameButtons& buttons = dev.Buttons();
    EXPECT_TRUE(buttons.nextLevelButton->GetObject().ActiveSelf());
    EXPECT_FALSE(buttons.adventureModeButton->GetObject().ActiveSelf());
    EXPECT_EQ(buttons.classicModeButton->GetTransform().LocalScale().x, 1.0f);  // the scale-in is over

    // A hold of more than a second on the game clock hides the toggle and leaves the buttons be.
    dev.Press(dev.ToggleCentre(), 1.2);
    EXPECT_TRUE(panel.IsHidden());
    EXPECT_EQ(panel.ToggleCanvasGroup()->Alpha(), 0.0f);
    EXPECT_TRUE(panel.IsButtonsDisplayed());
    // Invisible, it still takes taps.
    dev.Press(dev.ToggleCentre(), 0.2);
    EXPECT_FALSE(panel.IsButtonsDisplayed());
    EXPECT_FALSE(panel.buttonsContainer->GetObject().ActiveSelf());
}

TEST(DevPanelScene, CompleteShowsTheWinWindowAndSavesTheIndexFailTheLoseWindow) {
    struct Case {
        Engine::Ref<Engine::Button> DevPanelGameButtons::*button;
        bool won;
    };
    // Both on one data folder: the fail first, so the completed level is the only one recorded.
    for (const Case c : {Case{&DevPanelGameButtons::failLevelButton, false}, Case{&DevPanelGameButtons::completeLevelButton, true}}) {
        DevPanelWorld dev(ActiveSession(GameMode::Adventure, 2));
        dev.Run(c.button);
        EXPECT_FALSE(dev.Panel().IsButtonsDisplayed());
        for (int frame = 0; frame < 600 && !UIController::IsDisplayed<UIComplete>(); ++frame) dev.Player().StepFrames(1);
        ASSERT_TRUE(UIController::IsDisplayed<UIComplete>()) << c.won;
        UIComplete& page = *UIController::GetPage<UIComplete>();
        EXPECT_EQ(page.winWindow->GetObject().ActiveSelf(), c.won);
        EXPECT_EQ(page.loseWindow->GetObject().ActiveSelf(), !c.won);
        EXPECT_EQ(SaveController::GetSaveObject<LevelSave>(LevelSave::Key)->MaxReachedLevelIndex, c.won ? 3 : 0);
    }
}

TEST(DevPanelScene, PreviousAndNextReloadTheGame) {
    int last = 0;
    {
        DevPanelWorld probe(ActiveSession(GameMode::Adventure, 0));
        ASSERT_NE(GameData::Data(), nullptr);
        last = GameData::Data()->LevelDatabase().AmountOfLevels() - 1;
    }
    struct Case {
        int from;
        Engine::Ref<Engine::Button> DevPanelGameButtons::*button;
        int to;
    };
    // Previous stays at the first level; next past the last one plays a random level.
    for (const Case c : {Case{0, &DevPanelGameButtons::prevLevelButton, 0}, Case{4, &DevPanelGameButtons::prevLevelButton, 3},
                         Case{last, &DevPanelGameButtons::nextLevelButton, last + 1}}) {
        DevPanelWorld dev(ActiveSession(GameMode::Adventure, c.from));
        dev.Run(c.button);
        dev.AwaitReload();
        EXPECT_EQ(ActiveSession::Current().GameMode(), GameMode::Adventure);
        EXPECT_EQ(ActiveSession::Current().LevelIndex(), c.to) << c.from;
        EXPECT_TRUE(LevelController::IsLevelLoaded()) << c.from;
        EXPECT_TRUE(dev.Panel().GetObject().ActiveSelf());
    }
}

}  // namespace
}  // namespace Stonewake::Testing
