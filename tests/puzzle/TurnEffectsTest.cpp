#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/particles/ParticleSystem.h"
#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"
#include "puzzle/drag/LineBurstParticle.h"
#include "puzzle/hud/FloatingCollectableBehavior.h"
#include "puzzle/score/ComboFloatingTextBehavior.h"
#include "puzzle/score/ComboManager.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

Engine::Color Hex(const char* text) {
    Engine::Color color;
    Engine::Color::TryParseHex(text, color);
    return color;
}

ComboFloatingTextBehavior* ShownComboText(GameSceneWorld& world) {
    const auto shown = world.player.Scenes().FindObjectsOfType<ComboFloatingTextBehavior>(false);
    return shown.empty() ? nullptr : shown.front();
}

// Fills the cells of the rows (top row first) marked '#', leaving '.' empty.
void FillRows(const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < static_cast<int>(rowsTopFirst[static_cast<std::size_t>(row)].size()); ++x) {
            if (rowsTopFirst[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == '#')
                GameSceneWorld::Fill({{x, height - 1 - row}}, ElementSpriteType::Red);
        }
    }
}

TEST(TurnEffects, TheComboTierAndItsTextFollowTheLinesOfTheFirstTurn) {
    const struct {
        int lines;
        std::vector<std::string> board;  // the bottom rows, top first
        std::shared_ptr<LevelFigure> figure;
        Engine::Vector2Int anchor;
        const char* text;
        Engine::Color color;
    } cases[] = {
        {1, {"#######."}, GameSceneWorld::Figure({"#"}), {7, 0}, "Good!", Hex("#FFFFFF")},
        {2, {"#######.", "#######."}, GameSceneWorld::Figure({"#", "#"}), {7, 0}, "Great!", Hex("#8CF25A")},
        {3, {"#######.", "#######.", "#######."}, GameSceneWorld::Figure({"#", "#", "#"}), {7, 0}, "Combo x2", Hex("#FFD23F")},
        // Three rows and the two columns that the 2 x 3 block completes.
        {5, {"......##", "......##", "......##", "......##", "......##", "######..", "######..", "######.."}, GameSceneWorld::Figure({"##", "##", "##"}),
         {6, 0}, "Amazing x4", Hex("#FF9A3B")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        GameSceneWorld world;
        world.SkipStartAnimation();
        FillRows(c.board);
        GameSceneWorld::Deal({c.figure, GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
        world.DragAndDrop(0, c.anchor);
        EXPECT_EQ(ComboManager::ComboCounter(), c.lines);
        EXPECT_EQ(ShownComboText(world), nullptr) << "the lines score after the combo delay";
        world.player.StepSeconds(0.25);
        ComboFloatingTextBehavior* text = ShownComboText(world);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->textRef->Text(), c.text);
        EXPECT_EQ(text->textRef->GetColor(), c.color);
        // The splash bursts in the tier's colour; the text goes once the splash is over.
        Engine::ParticleSystem& splash = *text->splashParticleSystem;
        EXPECT_TRUE(splash.IsPlaying());
        EXPECT_EQ(splash.main.startColor.min, c.color);
        world.player.StepSeconds(3.0);
        EXPECT_EQ(ShownComboText(world), nullptr);
    }
}

TEST(TurnEffects, TheLineBurstGrowsItsBarThenFlashesTheOutlineAndSparks) {
    GameSceneWorld world;
    world.SkipStartAnimation();
    FillRows({"#######."});
    GameSceneWorld::Deal({GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    world.DragAndDrop(0, {7, 0});
    const auto bursts = world.player.Scenes().FindObjectsOfType<LineBurstParticle>(false);
    ASSERT_EQ(bursts.size(), 1u);
    LineBurstParticle& burst = *bursts.front();
    auto barHeight = [&] { return burst.lineRenderer->GetTransform().LocalScale().y; };
    auto outlineAlpha = [&] { return burst.outlineRenderer->GetColor().a; };

    // The drop's frame has already run one step of the burst.
    EXPECT_LT(barHeight(), 0.5f);
    EXPECT_FLOAT_EQ(outlineAlpha(), 0.0f);
    EXPECT_FALSE(burst.leftParticle->IsPlaying());
    world.player.StepSeconds(LineBurstParticle::FlashDelay - 0.03);
    EXPECT_FLOAT_EQ(outlineAlpha(), 0.0f) << "the outline waits for the flash";
    world.player.StepSeconds(0.05);
    EXPECT_GT(outlineAlpha(), 0.9f);
    EXPECT_TRUE(burst.leftParticle->IsPlaying());
    EXPECT_TRUE(burst.rightParticle->IsPlaying());
    world.player.StepSeconds(LineBurstParticle::BarGrowTime);
    EXPECT_FLOAT_EQ(barHeight(), 1.0f);
    EXPECT_NEAR(burst.lineRenderer->GetColor().a, 0.0f, 0.02f) << "the bar has faded by 0.4 s";
    world.player.StepSeconds(LineBurstParticle::FlashFadeTime);
    EXPECT_NEAR(outlineAlpha(), 0.0f, 0.01f);
}

TEST(TurnEffects, TwoCollectablesOfOneTurnLeaveAfter40And80Milliseconds) {
    // Level 22 asks for hearts and coins.
    GameSceneWorld world({GameMode::Adventure, 21});
    world.player.StepSeconds(3.0);
    LevelRepresentation& board = GameSceneWorld::Board();
    int row = 0;
    while (row < 8) {
        bool empty = true;
        for (int x = 0; x < 8; ++x) empty = empty && !board.Cell(x, row)->IsOccupied();
        if (empty) break;
        ++row;
    }
    ASSERT_LT(row, 8) << "an empty row to clear";
    const CollectableData& heart = *LevelController::GetCollectableObjectData("heart");
    for (int x = 0; x < 7; ++x) {
        std::shared_ptr<ISpecialBlockBehavior> special;
        if (x < 2) special = std::make_shared<CollectableSpecialBlockBehavior>(heart);
        board.Cell(x, row)->PlaceElement(LevelController::GetElementSprite(ElementSpriteType::Red), special, ElementSpriteType::Red);
    }
    GameSceneWorld::Deal({GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    world.Press(0);
    world.MoveAnchorTo(Engine::Vector2Int{7, row});
    world.Release();

    auto icons = world.player.Scenes().FindObjectsOfType<FloatingCollectableBehavior>(false);
    ASSERT_EQ(icons.size(), 2u);
    std::vector<Engine::Vector3> start;
    for (const FloatingCollectableBehavior* icon : icons) start.push_back(icon->GetTransform().Position());
    auto moved = [&](std::size_t i) { return (icons[i]->GetTransform().Position() - start[i]).Magnitude() > 1e-4f; };
    world.player.StepSeconds(0.03);
    EXPECT_FALSE(moved(0));
    EXPECT_FALSE(moved(1));
    world.player.StepSeconds(0.03);
    EXPECT_TRUE(moved(0)) << "the first pick leaves after 0.04 s";
    EXPECT_FALSE(moved(1));
    world.player.StepSeconds(0.04);
    EXPECT_TRUE(moved(1)) << "the second after 0.08 s";
}

}  // namespace
}  // namespace Stonewake::Testing
