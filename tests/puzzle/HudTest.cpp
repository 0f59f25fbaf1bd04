#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"
#include "puzzle/collectables/Collectables.h"
#include "puzzle/hud/UIGame.h"
#include "puzzle/hud/UIHighscoreText.h"
#include "puzzle/hud/UIScoreText.h"
#include "puzzle/score/Score.h"
#include "shell/audio/AudioController.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/GameSceneWorld.h"
#include "tests/support/TestDataFolder.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

UIGame& Page() { return *UIController::GetPage<UIGame>(); }

// The shipped scene content with levels of the HUD tests' own, so that these tests do not move
// with the game's level list: level 1 asks for 150 points, level 2 for three gems.
std::string HudContent() {
    namespace fs = std::filesystem;
    const fs::path root = TestDataFolder() / "hud-content";
    fs::create_directories(root / "levels");
    for (const fs::directory_entry& entry : fs::directory_iterator(STONEWAKE_CONTENT_DIR)) {
        if (entry.path().filename() != "levels") fs::create_symlink(entry.path(), root / entry.path().filename());
    }
    fs::copy_file(fs::path(STONEWAKE_CONTENT_DIR) / "levels" / "classic.json", root / "levels" / "classic.json");
    std::ofstream(root / "levels" / "adventure.json") << R"({
  "levels": [
    {"size": [8, 8], "requirementType": "Score", "requirementScore": 150, "difficultyPreset": "gentle", "useInRandomizer": false,
     "useRandomColorsForDockFigures": false, "dockFiguresColors": ["Red", "Blue", "Yellow"]},
    {"size": [8, 8], "requirementType": "Collectables", "requirementCollectables": [{"collectableName": "gem", "amount": 3}],
     "difficultyPreset": "gentle", "useInRandomizer": true, "collectableBlocksPercent": 0.3, "collectableSpawnChance": 0.7}
  ]
})";
    return root.string();
}

// The "Game" scene over the HUD's content.
struct HudWorld : GameSceneWorld {
    explicit HudWorld(ActiveSession session = {}) : GameSceneWorld(session, 7, HudContent()) {}
};

// How many sources are sounding the clip now.
int Playing(HudWorld& world, const AudioClips::Clip& clip) {
    int playing = 0;
    for (const Engine::AudioSource* source : world.player.Scenes().FindObjectsOfType<Engine::AudioSource>()) {
        if (source->IsPlaying() && source->Clip() == clip) ++playing;
    }
    return playing;
}

TEST(Hud, AScoreLevelShowsItsGoalThenFliesTheTargetToTheBar) {
    // Level 1: 150 points.
    HudWorld world({GameMode::Adventure, 0});
    UITargetRequirementsPopup& popup = *Page().TargetRequirementsPopup();
    ASSERT_TRUE(popup.IsOpened());
    EXPECT_EQ(popup.titleText->GetText(), UITargetRequirementsPopup::SCORE_TITLE);
    EXPECT_EQ(popup.scoreText->GetText(), "150");
    UIScoreRequirementsPanel& panel = *Page().TargetScorePanel();
    EXPECT_TRUE(panel.GetObject().ActiveInHierarchy());
    EXPECT_FALSE(Page().classicPanel->GetObject().ActiveSelf());
    EXPECT_EQ(LevelController::WinCondition(), &panel);
    // The target marker waits for the flying token.
    EXPECT_FALSE(panel.TargetScoreText()->targetScoreRectTransform->GetObject().ActiveSelf());

    world.player.StepSeconds(1.05);
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_FALSE(UIController::IsPopupOpened());
    world.player.StepSeconds(0.8);
    EXPECT_TRUE(panel.TargetScoreText()->targetScoreRectTransform->GetObject().ActiveSelf());
}

TEST(Hud, TheScoreBarFillsToTheTargetAndItsSoundPlaysOnce) {
    HudWorld world({GameMode::Adventure, 0});
    world.player.StepSeconds(2.0);
    UITargetScoreText& bar = *Page().TargetScorePanel()->TargetScoreText();
    const float track = bar.scrollBackgroundRectTransform->Size().x;
    const AudioClips::Clip& met = AudioController::AudioClips()->requirementMet;

    const struct {
        int score;
        float fill;
        float marker;
        bool reached;
    } steps[] = {{-30, 0.0f, 0.0f, false}, {75, 0.5f, 0.5f * track, false}, {150, 1.0f, track, true}, {400, 1.0f, track, true}};
    int sounds = 0;
    for (const auto& step : steps) {
        bar.UpdateScore(step.score);
        EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), step.fill) << step.score;
        EXPECT_NEAR(bar.currentScoreRectTransform->AnchoredPosition().x, step.marker, 1e-3f) << step.score;
        EXPECT_EQ(bar.TargetScoreReached(), step.reached) << step.score;
        EXPECT_EQ(bar.currentScoreText->GetText(), std::to_string(step.score));
        sounds = std::max(sounds, Playing(world, met));
    }
    EXPECT_EQ(sounds, 1) << "the requirement sound plays the first time only";
}

TEST(Hud, ReachingTheTargetScoreWinsTheLevel) {
    HudWorld world({GameMode::Adventure, 0});
    world.player.StepSeconds(3.0);
    Score::Add(149);
    EXPECT_TRUE(LevelController::IsGameActive());
    Score::Add(1);
    EXPECT_FALSE(LevelController::IsGameActive()) << "a score equal to the target meets it";
    EXPECT_TRUE(LevelController::IsWin());
}

TEST(Hud, TheLiveScoreNeverCountsDownAndTheBestFollowsANewRecord) {
    HudWorld world;
    world.SkipStartAnimation();
    const UIScoreText* score = world.player.Scenes().FindObjectOfType<UIScoreText>();
    const UIHighscoreText* best = world.player.Scenes().FindObjectOfType<UIHighscoreText>();
    ASSERT_NE(score, nullptr);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->StoredHighscore(), 0) << "a new save has no best yet";
    Score::Add(120);
    EXPECT_EQ(score->StoredScore(), 120);
    EXPECT_EQ(best->StoredHighscore(), 120);
    Score::Add(-50);
    EXPECT_EQ(score->StoredScore(), 120);
    EXPECT_EQ(best->StoredHighscore(), 120);
    EXPECT_EQ(score->GetObject().GetComponent<Engine::Text>()->GetText(), "120");
}

TEST(Hud, ACollectablesLevelCountsItsCellsDownToACheckMark) {
    // Level 2: three gems.
    HudWorld world({GameMode::Adventure, 1});
    UICollectablesRequirementsPanel& panel = *Page().TargetCollectablesPanel();
    EXPECT_EQ(LevelController::WinCondition(), &panel);
    ASSERT_EQ(panel.Elements().size(), 1u);
    UICollectableRequirementElement& cell = *panel.Elements()[0];
    EXPECT_EQ(cell.StoredAmount(), 3);
    EXPECT_FALSE(cell.amountText->GetObject().ActiveSelf()) << "hidden until the popup's icon arrives";
    EXPECT_EQ(panel.FindCollectableRequirementElement("gem"), &cell);
    EXPECT_EQ(panel.FindCollectableRequirementElement("ruby"), nullptr);

    world.player.StepSeconds(2.0);
    EXPECT_TRUE(cell.amountText->GetObject().ActiveSelf());
    EXPECT_EQ(cell.amountText->GetText(), "3");
    for (int i = 0; i < 4; ++i) cell.OnFloatingCollectableReached();
    EXPECT_EQ(cell.StoredAmount(), 0) << "never below 0";
    EXPECT_TRUE(cell.checkmarkImage->GetObject().ActiveSelf());
    EXPECT_FALSE(cell.amountText->GetObject().ActiveSelf());
}

TEST(Hud, AClearedCollectableFliesToItsCellAndTheLastOneWinsAtOnce) {
    HudWorld world({GameMode::Adventure, 1});
    world.player.StepSeconds(3.0);
    UICollectablesRequirementsPanel& panel = *Page().TargetCollectablesPanel();
    UICollectableRequirementElement& cell = *panel.Elements()[0];
    const CollectableData& gem = *LevelController::GetCollectableObjectData("gem");

    // A gem block on the board, cleared with its row.
    LevelRepresentation& board = GameSceneWorld::Board();
    for (int x = 0; x < 7; ++x) GameSceneWorld::Fill({{x, 0}}, ElementSpriteType::Red);
    board.Cell(7, 0)->PlaceElement(LevelController::GetElementSprite(ElementSpriteType::Red),
                                   std::make_shared<CollectableSpecialBlockBehavior>(gem), ElementSpriteType::Red);
    const std::size_t before = world.player.Scenes().FindObjectsOfType<FloatingCollectableBehavior>(false).size();
    Collectables::Add("gem", 2);
    for (int x = 0; x < 8; ++x) board.Cell(x, 0)->MarkAsCollect();
    board.Cell(7, 0)->Collect();
    EXPECT_FALSE(LevelController::IsGameActive()) << "the last gem completes the level before its icon lands";
    EXPECT_EQ(world.player.Scenes().FindObjectsOfType<FloatingCollectableBehavior>(false).size(), before + 1);
    world.player.StepSeconds(0.7);
    EXPECT_EQ(cell.StoredAmount(), 2) << "the icon's arrival counts the cell down";
}

TEST(Hud, TheRevivePopupCountsDownInWholeSecondsAndClosesWithFalse) {
    HudWorld world;
    world.SkipStartAnimation();
    RevivePopup& popup = *Page().RevivePopup();
    EXPECT_FALSE(popup.IsOpened());
    int closes = 0;
    bool answer = true;
    popup.Show(3, [&](bool revived) {
        ++closes;
        answer = revived;
    });
    EXPECT_TRUE(popup.IsOpened());
    EXPECT_TRUE(UIController::IsPopupOpened());
    EXPECT_EQ(popup.timerText->GetText(), "3");
    world.player.StepSeconds(0.5);
    EXPECT_EQ(popup.timerText->GetText(), "3");
    world.player.StepSeconds(1.0);
    EXPECT_EQ(popup.timerText->GetText(), "2");
    EXPECT_NEAR(popup.fillImage->FillAmount(), 0.5f, 0.03f);
    world.player.StepSeconds(1.6);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_FALSE(UIController::IsPopupOpened());
}

TEST(Hud, TheNoSpaceLabelFadesInAndHidesAtOnce) {
    HudWorld world;
    world.SkipStartAnimation();
    Engine::CanvasGroup& label = *Page().noSpaceCanvasGroup;
    EXPECT_FALSE(label.GetObject().ActiveSelf());
    Page().ShowNoSpaceLabel();
    world.player.StepSeconds(0.25);
    EXPECT_TRUE(label.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(label.Alpha(), 1.0f);
    Page().HideNoSpaceLabel();
    EXPECT_FALSE(label.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(label.Alpha(), 0.0f);
}

}  // namespace
}  // namespace Stonewake::Testing
