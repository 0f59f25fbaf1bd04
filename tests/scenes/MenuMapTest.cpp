#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/screen/Screen.h"
#include "puzzle/game/ActiveSession.h"
#include "puzzle/map/MapLevelBehavior.h"
#include "puzzle/menu/MenuController.h"
#include "puzzle/menu/UIAdventure.h"
#include "shell/ui/IPopupWindow.h"
#include "shell/ui/UIController.h"
#include "tests/scenes/MenuMapWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using namespace ::Velmora::BlockGame::Map;

struct OpenPopup final : Engine::Component, IPopupWindow {
    bool IsOpened() const override { return true; }
};

const MapLevelBehavior& Look(MenuMapWorld& world, int level) {
    const auto* node = dynamic_cast<const MapLevelBehavior*>(world.Node(level));
    if (node == nullptr) throw std::runtime_error("level " + std::to_string(level) + " has no node on screen");
    return *node;
}

float HeightOf(MenuMapWorld& world, int level) { return MenuMapWorld::ScreenOf(*world.Node(level)).y; }

// Every loaded chunk of the model has exactly one copy on screen, at the model's place, and the
// pools never grow past what they were filled with.
void ExpectViewsMatchTheModel(MenuMapWorld& world, int pooled) {
    const auto& chunks = world.map->Model().LoadedChunks();
    EXPECT_EQ(world.map->ChunkViewCount(), static_cast<int>(chunks.size()));
    EXPECT_EQ(world.map->PooledCopyCount(), pooled);
    for (const MapChunk& chunk : chunks) {
        const MapChunkBehavior* view = world.map->ChunkView(chunk.ChunkId);
        ASSERT_NE(view, nullptr) << "chunk " << chunk.ChunkId;
        EXPECT_EQ(view->StartLevelCount(), chunk.StartLevelCount);
        // The bottom edge on screen, as a fraction of the screen's height, is the model's position.
        const float bottom = (MenuMapWorld::ScreenOf(*view).y - view->Height() / 2.0f * Engine::Camera::Main()->PixelsPerUnit()) /
                             static_cast<float>(Engine::Screen::Height());
        EXPECT_NEAR(bottom, chunk.Position, 1e-3f) << "chunk " << chunk.ChunkId;
    }
}

TEST(MenuMap, OpensAtTheFurthestReachedLevelWithDoneCurrentAndLockedNodes) {
    MenuMapWorld world;
    world.Open(12);
    ASSERT_NE(world.map->ChunkView(1), nullptr);
    EXPECT_NEAR(HeightOf(world, 12) / Engine::Screen::Height(), world.map->mapData.CurrentLevelVerticalOffset(), 1e-3f);
    ExpectViewsMatchTheModel(world, world.map->PooledCopyCount());

    struct Case {
        int level;
        bool outline;
    };
    for (const Case& c : {Case{11, false}, Case{12, true}, Case{13, false}}) {
        const MapLevelBehavior& node = Look(world, c.level);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(node.LevelId(), c.level);
        EXPECT_EQ(node.levelNumber->Number(), c.level + 1);
        EXPECT_EQ(node.outlineIcon->GetObject().ActiveSelf(), c.outline);
        const Engine::Color text = c.level < 12 ? node.openedText : c.level == 12 ? node.reachedText : node.closedText;
        const Engine::Color circle = c.level < 12 ? node.openedCircle : c.level == 12 ? node.reachedCircle : node.closedCircle;
        EXPECT_EQ(node.levelNumber->GetColor(), text);
        EXPECT_EQ(node.chapterIcon->GetColor(), circle);
    }
}

// Past the last of the 41 levels (the last one won): the last level's chunk, every node passed,
// the chunk's surplus nodes hidden, and the first chunk's ground only under level 1.
TEST(MenuMap, PastTheLastLevelEveryNodeIsDoneAndTheSurplusNodesHide) {
    MenuMapWorld world;
    world.Open(41);
    const MapChunkBehavior* last = world.map->ChunkView(4);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->StartLevelCount(), 40);
    const MapLevelBehavior& node = Look(world, 40);
    EXPECT_EQ(node.chapterIcon->GetColor(), node.openedCircle);
    EXPECT_FALSE(node.outlineIcon->GetObject().ActiveSelf());
    ASSERT_NE(last->FirstDisabledLevel(), nullptr);
    for (std::size_t i = 0; i < last->levels.size(); ++i) EXPECT_EQ(last->levels[i]->GetObject().ActiveSelf(), i == 0) << "node " << i;
    EXPECT_EQ(world.Node(41), nullptr);

    const MapChunkBehavior* meadow = world.map->ChunkView(3);
    ASSERT_NE(meadow, nullptr);
    ASSERT_TRUE(meadow->bottom);
    EXPECT_FALSE(meadow->bottom->ActiveSelf());
}

TEST(MenuMap, FollowsTheDraggedPointerAndAFlingDiesOutWithoutNewCopies) {
    MenuMapWorld world;
    world.Open(12);
    const int pooled = world.map->PooledCopyCount();
    Engine::Vector2 pointer = world.FreePoint();
    world.player.PointerDown(pointer);
    world.player.StepFrames(1);

    // Each held frame moves the map by the pointer's movement since the previous frame.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = HeightOf(world, 12);
        world.DragBy(pointer, -6.0f, 1);
        EXPECT_NEAR(HeightOf(world, 12) - before, -6.0f, 0.05f) << "frame " << frame;
    }
    // A release 0.02 screen heights on: the movement shrinks every frame and stops within 0.2 s.
    pointer.y -= 0.02f * Engine::Screen::Height();
    world.player.PointerUp(pointer);
    world.player.StepFrames(1);
    std::vector<float> moves;
    float last = HeightOf(world, 12);
    for (int frame = 0; frame < 30; ++frame) {
        world.player.StepFrames(1);
        const float now = HeightOf(world, 12);
        moves.push_back(std::abs(now - last));
        last = now;
    }
    EXPECT_GT(moves.front(), 1.0f);
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_LE(moves[i], moves[i - 1] + 1e-3f) << "frame " << i;
    for (std::size_t i = 13; i < moves.size(); ++i) EXPECT_EQ(moves[i], 0.0f) << "frame " << i;
    ExpectViewsMatchTheModel(world, pooled);

    // Long drags both ways stream chunks in and out from the pools alone.
    for (const float step : {-24.0f, 24.0f, -24.0f}) {
        world.player.PointerDown(pointer);
        world.player.StepFrames(1);
        world.DragBy(pointer, step, 40);
        world.player.PointerUp(pointer);
        world.player.StepSeconds(1.0);
        pointer = world.FreePoint();
        ExpectViewsMatchTheModel(world, pooled);
    }
}

TEST(MenuMap, ANodePressLoadsItsLevelWhateverItsLook) {
    MenuMapWorld world;
    world.Open(12);
    const Engine::Vector2 locked = MenuMapWorld::ScreenOf(*world.Node(13));
    ASSERT_FALSE(MenuMapWorld::OverPage(locked));
    world.TapAt(locked);
    ASSERT_TRUE(world.StepUntil([&] { return world.IsLoaded("Game"); }));
    EXPECT_EQ(world.gameBuilds, 1);
    EXPECT_EQ(ActiveSession::Current().GameMode(), GameMode::Adventure);
    EXPECT_EQ(ActiveSession::Current().LevelIndex(), 13);
}

TEST(MenuMap, DragsFromANodeOrAButtonAndDragsUnderAPopupStartNothing) {
    MenuMapWorld world;
    world.Open(12);

    // From a node: the map moves and no level starts.
    Engine::Vector2 pointer = MenuMapWorld::ScreenOf(*world.Node(12));
    const float before = HeightOf(world, 12);
    world.player.PointerDown(pointer);
    world.player.StepFrames(1);
    world.DragBy(pointer, -8.0f, 10);
    world.player.PointerUp(pointer);
    world.player.StepSeconds(1.0);
    EXPECT_LT(HeightOf(world, 12), before - 70.0f);
    EXPECT_FALSE(MenuController::IsLoadingGame());

    // Under an open popup the pointer does not reach the map.
    OpenPopup& popup = Engine::Object::Create("Popup").AddComponent<OpenPopup>();
    UIController::OnPopupWindowOpened(popup);
    pointer = world.FreePoint();
    const float held = HeightOf(world, 12);
    world.player.PointerDown(pointer);
    world.player.StepFrames(1);
    world.DragBy(pointer, 10.0f, 10);
    world.player.PointerUp(pointer);
    world.player.StepSeconds(0.5);
    EXPECT_EQ(HeightOf(world, 12), held);
    UIController::OnPopupWindowClosed(popup);

    // A press on the play button is the button's, not the map's.
    Engine::Vector2 onButton = Engine::RectTransform::Of(UIController::GetPage<UIAdventure>()->playButton->GetObject()).ScreenRect().Center();
    world.player.PointerDown(onButton);
    world.player.StepFrames(1);
    world.DragBy(onButton, 10.0f, 5);
    EXPECT_EQ(HeightOf(world, 12), held);
}

TEST(MenuMap, LeavingThePageDuringAFlingReturnsEveryCopyAndComingBackReopensAtTheLevel) {
    MenuMapWorld world;
    world.Open(12);
    const float opened = HeightOf(world, 12);
    Engine::Vector2 pointer = world.FreePoint();
    world.Fling(pointer, -20.0f, 3);
    world.player.StepFrames(1);
    ASSERT_TRUE(world.map->Model().IsTweenRunning());

    UIController::HidePage<UIAdventure>();
    world.player.StepFrames(1);
    EXPECT_FALSE(world.map->Model().IsTweenRunning());
    EXPECT_EQ(world.map->ChunkViewCount(), 0);
    world.player.StepSeconds(1.0);
    EXPECT_EQ(world.map->ChunkViewCount(), 0);

    UIController::ShowPage<UIAdventure>();
    world.player.StepFrames(1);
    EXPECT_NEAR(HeightOf(world, 12), opened, 0.05f);
}

}  // namespace
}  // namespace Stonewake::Testing
