/*
 * Plays drags through the whole game scene with simulated pointer input. A press picks a figure
 * from a dock slot, moving its anchor snaps it to a cell and shows a preview, and the release
 * either places it and ends a turn or sends it back to its slot. The tests read the outcome from
 * the slot, the dragged figure, the board and the recorded turns. Simulated time moves only when
 * the test steps it, so how long a step lasts decides what has already happened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "puzzle/game/GameplayEvents.h"
#include "shell/effects/ParticlesController.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;
using Events = ::Velmora::BlockGame::Velmora::GameplayEvents;

// A classic game past its start animation, with the dock dealt by the test.
struct DragWorld : GameSceneWorld {
    // Takes one figure for each of the three slots. The subscription comes after the deal, so the
    // list starts with the first turn that the test itself plays.
    explicit DragWorld(std::vector<std::shared_ptr<LevelFigure>> figures) {
        SkipStartAnimation();
        Deal(figures);
        Events::OnTurnEnded.Subscribe(Engine::SubscriberKey::Of(&journal), [this](const Events::TurnData& turn) { turns.push_back(turn); });
    }
    // The callback holds this, so it must be gone before the turns it writes to are destroyed.
    ~DragWorld() { Events::OnTurnEnded.Unsubscribe(Engine::SubscriberKey::Of(&journal)); }

    // Its address serves as the subscriber key; the value plays no part.
    int journal = 0;
    std::vector<Events::TurnData> turns;
};

// True when every listed cell is occupied. It says nothing about other cells, so the tests pair it
// with OccupiedCount().
bool Occupied(std::initializer_list<Engine::Vector2Int> cells) {
    for (Engine::Vector2Int cell : cells) {
        if (!GameSceneWorld::Board().Cell(cell)->IsOccupied()) return false;
    }
    return true;
}

TEST(Drag, APointerPathPicksSnapsAndDropsTheFigureOnTheCellsUnderItsAnchor) {
    DragWorld world({GameSceneWorld::Figure({"##", "##"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    world.Press(0);
    ASSERT_TRUE(GameSceneWorld::Dragged().IsSelected());
    // The slot is already inactive while its figure is being dragged, not just after the drop.
    EXPECT_FALSE(GameSceneWorld::Slot(0).IsActive());

    // The anchor is the figure's lower left cell: at (3, 4) the square covers columns 3 to 4 and
    // rows 4 to 5, so (4, 5) is its far corner.
    world.MoveAnchorTo(Engine::Vector2Int{3, 4});
    EXPECT_TRUE(GameSceneWorld::Dragged().IsSnapped());
    EXPECT_EQ(GameSceneWorld::Dragged().SnapGridPosition(), (Engine::Vector2Int{3, 4}));
    // The preview shows the drop before it happens; the board itself is still empty.
    EXPECT_TRUE(GameSceneWorld::Board().Cell(4, 5)->IsPreviewActive());
    EXPECT_EQ(GameSceneWorld::OccupiedCount(), 0);

    world.Release();
    EXPECT_FALSE(GameSceneWorld::Dragged().IsSelected());
    EXPECT_TRUE(Occupied({{3, 4}, {4, 4}, {3, 5}, {4, 5}}));
    EXPECT_EQ(GameSceneWorld::OccupiedCount(), 4);
    EXPECT_FALSE(GameSceneWorld::Board().Cell(4, 5)->IsPreviewActive());
    EXPECT_FALSE(GameSceneWorld::Slot(0).IsActive());
    ASSERT_EQ(world.turns.size(), 1u);
    // Placing a figure ends a turn even when no line is cleared.
    EXPECT_EQ(world.turns[0].NumberOfLinesCleared, 0);
}

TEST(Drag, AFigureFollowsThePointerAboveTheFingerAndRisesAsItTravelsUp) {
    DragWorld world({GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    const Engine::Vector2 press = world.Press(0);
    const FloatingFigureBehavior& dragged = GameSceneWorld::Dragged();
    // At the pick: the 19 % line of the screen plus the lowest lift, straight above the finger.
    const Engine::Vector3 lifted = GameSceneWorld::Camera().ScreenToWorldPoint(
        {press.x, dragged.targetScreenYPercentage * static_cast<float>(Engine::Screen::Height()), 0.0f});
    EXPECT_NEAR(dragged.GetTransform().Position().x, lifted.x, 1e-3f);
    EXPECT_NEAR(dragged.GetTransform().Position().y, lifted.y + dragged.minOffset.y, 1e-3f);

    // Half a screen up, the figure is half-way from the lowest to the highest lift above the 19 % line.
    const float height = static_cast<float>(Engine::Screen::Height());
    // The lift depends on how far the pointer has risen since the pick, not on where it is on the
    // screen: half a screen of travel gives half of the way from minOffset to maxOffset.
    world.player.PointerMove({press.x, press.y + height / 2.0f});
    world.player.StepSeconds(2.0);
    // Pointer travel is in pixels and the figure's position in world units, so the distance is
    // divided by the pixels per unit.
    const float halfScreen = height / 2.0f / GameSceneWorld::Camera().PixelsPerUnit();
    const float lift = dragged.minOffset.y + 0.5f * (dragged.maxOffset.y - dragged.minOffset.y);
    // Two things add up here: the pointer's own travel and the lift that grew with it. The
    // tolerance is wider than at the pick, as the figure has moved over many steps.
    EXPECT_NEAR(dragged.GetTransform().Position().y, lifted.y + halfScreen + lift, 1e-2f);
    // Moving down past the pick keeps the lowest lift.
    world.player.PointerMove({press.x, press.y - 40.0f});
    world.player.StepSeconds(2.0);
    // The figure still follows the finger down by the full 40 pixels; only the lift stops at its
    // minimum.
    EXPECT_NEAR(dragged.GetTransform().Position().y, lifted.y - 40.0f / GameSceneWorld::Camera().PixelsPerUnit() + dragged.minOffset.y, 1e-2f);
}

TEST(Drag, ADropOffTheBoardReturnsTheFigureToItsSlotUnplaced) {
    DragWorld world({GameSceneWorld::Figure({"###"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    // Kept to show below that the slot gets the very same figure back, not a new one of the same
    // shape.
    const std::shared_ptr<LevelFigure> figure = GameSceneWorld::Slot(0).Figure();
    world.Press(0);
    world.MoveAnchorTo(Engine::Vector3{9.0f, 2.0f, 0.0f});
    EXPECT_FALSE(GameSceneWorld::Dragged().IsSnapped());
    world.Release();

    EXPECT_EQ(GameSceneWorld::OccupiedCount(), 0);
    // A failed drop does not count as a turn.
    EXPECT_TRUE(world.turns.empty());
    EXPECT_TRUE(GameSceneWorld::Slot(0).IsActive());
    EXPECT_EQ(GameSceneWorld::Slot(0).Figure(), figure);
    // The slot and the dragged figure have visuals of their own. After the return the slot's must
    // be on and the dragged one's off, or the figure would show twice or not at all.
    EXPECT_TRUE(GameSceneWorld::Slot(0).FigureVisuals().FigureObject()->ActiveSelf());
    EXPECT_FALSE(GameSceneWorld::Dragged().FigureVisuals().FigureObject()->ActiveSelf());
}

TEST(Drag, AReleaseBeforeTheFirstFixedStepFindsNoSnapAndReturnsTheFigure) {
    DragWorld world({GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    const Engine::Vector2 slot = GameSceneWorld::ScreenOf(GameSceneWorld::Slot(0).GetTransform().Position());
    // Frames far shorter than the fixed step: no fixed step runs between the pick and the release.
    world.player.PointerDown(slot);
    world.player.StepFrames(1, 0.001);
    // Picking needs no fixed step, while snapping does. The release therefore finds a selected
    // figure without a cell and has to take the return path.
    ASSERT_TRUE(GameSceneWorld::Dragged().IsSelected());
    world.player.PointerUp(slot);
    world.player.StepFrames(1, 0.001);
    EXPECT_FALSE(GameSceneWorld::Dragged().IsSelected());
    EXPECT_TRUE(GameSceneWorld::Slot(0).IsActive());
    EXPECT_EQ(GameSceneWorld::OccupiedCount(), 0);
}

TEST(Drag, ASnapHoldsUntilTheAnchorIsPastTheDisableDistance) {
    // A 2 × 2 square fits no further right than column 6, so beyond it no other anchor competes.
    DragWorld world({GameSceneWorld::Figure({"##", "##"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    world.Press(0);
    // The square covers columns 6 and 7 here, the last two of the board.
    world.MoveAnchorTo(Engine::Vector2Int{6, 3});
    ASSERT_TRUE(GameSceneWorld::Dragged().IsSnapped());
    const Engine::Vector3 snapped = GameSceneWorld::Board().GridToWorldPosition({6, 3});

    // Snapping and letting go use different distances, so a figure near the limit does not flicker
    // between the two. At 1.3 the snap holds, at 1.7 it is lost, and at 0.8 it comes back.
    world.MoveAnchorTo(snapped + Engine::Vector3{1.3f, 0.0f, 0.0f});
    EXPECT_TRUE(GameSceneWorld::Dragged().IsSnapped()) << "still within 1.5 of the snapped cell";
    EXPECT_EQ(GameSceneWorld::Dragged().SnapGridPosition(), (Engine::Vector2Int{6, 3}));

    world.MoveAnchorTo(snapped + Engine::Vector3{1.7f, 0.0f, 0.0f});
    EXPECT_FALSE(GameSceneWorld::Dragged().IsSnapped());
    // Losing the snap must also reset the cell and take the preview away, or a release could still
    // act on the old cell.
    EXPECT_EQ(GameSceneWorld::Dragged().SnapGridPosition(), FloatingFigureBehavior::NoCell);
    EXPECT_FALSE(GameSceneWorld::Board().Cell(6, 3)->IsPreviewActive());

    // Coming back within the enable distance snaps again.
    world.MoveAnchorTo(snapped + Engine::Vector3{0.8f, 0.0f, 0.0f});
    EXPECT_TRUE(GameSceneWorld::Dragged().IsSnapped());
}

TEST(Drag, ADropThatFillsARowClearsItAndReportsTheTurnWithItsColours) {
    DragWorld world({GameSceneWorld::Figure({"##"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    // Row 0 gets three red and three blue blocks, which leaves columns 6 and 7 for the bar. The
    // green block in row 1 must stay out of the colour counts.
    GameSceneWorld::Fill({{0, 0}, {1, 0}, {2, 0}}, ElementSpriteType::Red);
    GameSceneWorld::Fill({{3, 0}, {4, 0}, {5, 0}}, ElementSpriteType::Blue);
    GameSceneWorld::Fill({{0, 1}}, ElementSpriteType::Green);
    // Read before the drop, while the slot still holds the figure. The test does not choose this
    // colour, so the expected counts below depend on it.
    const ElementSpriteType colour = GameSceneWorld::Slot(0).FigureVisuals().ElementSpriteType();

    world.DragAndDrop(0, {6, 0});

    ASSERT_EQ(world.turns.size(), 1u);
    const Events::TurnData& turn = world.turns[0];
    EXPECT_EQ(turn.NumberOfLinesCleared, 1);
    ASSERT_TRUE(turn.LineClearedColors.has_value());
    // The two cells of the bar count as well: a red bar gives 5 red and 3 blue, a green one gives
    // 3, 3 and 2 green.
    EXPECT_EQ(turn.LineClearedColors->Get(ElementSpriteType::Red), 3 + (colour == ElementSpriteType::Red ? 2 : 0));
    EXPECT_EQ(turn.LineClearedColors->Get(ElementSpriteType::Blue), 3 + (colour == ElementSpriteType::Blue ? 2 : 0));
    EXPECT_EQ(turn.LineClearedColors->Get(colour), (colour == ElementSpriteType::Red || colour == ElementSpriteType::Blue ? 5 : 2));
    ASSERT_TRUE(turn.ClearLineData.has_value());
    ASSERT_EQ(turn.ClearLineData->size(), 1u);
    EXPECT_EQ(turn.ClearLineData->front().CenterPosition.y, GameSceneWorld::Board().GridToWorldPosition({0, 0}).y);
    // The row is gone; the block above it stays.
    EXPECT_EQ(GameSceneWorld::OccupiedCount(), 1);
    // Blocks do not fall into a cleared row: this one is still in row 1.
    EXPECT_TRUE(Occupied({{0, 1}}));
    // The line burst plays.
    EXPECT_GE(ParticlesController::ActiveCount(), 1);
}

TEST(Drag, TheThirdPlacementDealsANewDockInsideTheTurn) {
    DragWorld world({GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
    world.DragAndDrop(0, {0, 0});
    world.DragAndDrop(1, {2, 0});
    EXPECT_FALSE(GameSceneWorld::Slot(0).IsActive());
    EXPECT_FALSE(GameSceneWorld::Slot(1).IsActive());
    // The emptied slots stay empty until this third drop. The new dock is there as soon as the
    // drop is over, and the deal adds no turn of its own.
    world.DragAndDrop(2, {4, 0});
    EXPECT_EQ(world.turns.size(), 3u);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(GameSceneWorld::Slot(slot).IsActive()) << slot;
    EXPECT_EQ(LevelDockBehavior::CurrentElementsAmount(), 3);
    EXPECT_TRUE(LevelController::IsGameActive());
}

TEST(Drag, APressWhileThePopupIsOpenPicksNothing) {
    // Level 1 opens its goal popup for a second when it starts.
    GameSceneWorld world({GameMode::Adventure, 0});
    ASSERT_TRUE(UIController::IsPopupOpened());
    world.Press(0);
    EXPECT_FALSE(GameSceneWorld::Dragged().IsSelected());
    EXPECT_TRUE(GameSceneWorld::Slot(0).IsActive());
    EXPECT_EQ(ParticlesController::ActiveCount(), 0) << "no click effect either";
}

}  // namespace
}  // namespace Stonewake::Testing
