#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/tasks/Routine.h"
#include "puzzle/animations/FadeTweenCase.h"
#include "puzzle/animations/InstantSpawnAnimation.h"
#include "puzzle/animations/WaveSpawnAnimation.h"
#include "puzzle/board/LevelRepresentation.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace Stonewake::Testing {
namespace {

constexpr double Frame = 1.0 / 60.0;

// An 8 × 8 classic board with no animation of its own, over which a test runs one.
struct AnimationWorld {
    AnimationWorld() : world(MakeDatabase({}, {MakeFigure({"#"})})) { world.LoadClassic(); }

    LevelRepresentation& Board() { return *LevelController::LevelRepresentation(); }
    Engine::Color ColorAt(int x, int y) { return Board().Cell(x, y)->spriteRenderer->GetColor(); }

    // Runs the routine on the board controller; counts when it reports its end.
    void Run(Engine::RoutineBody routine) { Engine::StartRoutine(*world.controller, std::move(routine)); }
    SimpleCallback Done() {
        return [this] { ++completions; };
    }

    PuzzleWorld world;
    int completions = 0;
};

float Diagonal(Engine::Vector2Int cell) { return std::sqrt(static_cast<float>(cell.x * cell.x + cell.y * cell.y)); }
float Row(Engine::Vector2Int cell) { return static_cast<float>(cell.y); }

TEST(BoardAnimation, AFadeTimesEveryEmptyCellByItsWaveDistance) {
    AnimationWorld world;
    world.world.Fill({"#......."});  // (0, 0) is occupied and not faded
    const FadeTweenCase diagonal(world.Board(), 0.2f, 0.06f, Diagonal, {1, 1, 1, 0}, {1, 1, 1, 1});
    EXPECT_EQ(diagonal.ElementCount(), 63);
    EXPECT_NEAR(diagonal.Duration(), std::sqrt(98.0f) * 0.06f + 0.2f, 1e-5f);
    const FadeTweenCase vertical(world.Board(), 0.2f, 0.06f, Row, {1, 1, 1, 0}, {1, 1, 1, 1});
    EXPECT_NEAR(vertical.Duration(), 7 * 0.06f + 0.2f, 1e-5f);
    // Made fades start at their start colour at once.
    EXPECT_EQ(world.ColorAt(3, 3).a, 0.0f);
    EXPECT_EQ(world.ColorAt(0, 0).a, 1.0f);
}

TEST(BoardAnimation, WindowsAreComparedWithTheNormalisedProgress) {
    AnimationWorld world;
    FadeTweenCase fade(world.Board(), 0.2f, 0.06f, Row, {1, 1, 1, 0}, {1, 1, 1, 1});
    // Row 0 fades over progress 0 to 0.2 and row 7 over 0.42 to 0.62, then holds.
    fade.Invoke(0.1f);
    EXPECT_NEAR(world.ColorAt(4, 0).a, 0.5f, 1e-5f);
    EXPECT_EQ(world.ColorAt(4, 7).a, 0.0f);
    fade.Invoke(0.52f);
    EXPECT_EQ(world.ColorAt(4, 0).a, 1.0f);
    EXPECT_NEAR(world.ColorAt(4, 7).a, 0.5f, 1e-5f);
    fade.Invoke(0.7f);
    EXPECT_EQ(world.ColorAt(4, 7).a, 1.0f);
}

TEST(BoardAnimation, TheStartWaveFillsFadesInAndOutAgainThenReports) {
    AnimationWorld world;
    DiagonalWaveSpawnAnimation wave;
    world.Run(wave.PlayStartAnimation(world.Board(), world.Done()));
    // Every empty cell shows a block picture of the level's colours, starting transparent.
    EXPECT_TRUE(world.Board().Cell(5, 5)->spriteRenderer->Enabled());
    EXPECT_NE(world.Board().Cell(5, 5)->spriteRenderer->GetSprite(), nullptr);
    world.world.player.StepFrames(1, Frame);
    EXPECT_GT(world.ColorAt(0, 0).a, 0.0f) << "the corner cell starts at once";
    EXPECT_EQ(world.ColorAt(7, 7).a, 0.0f);

    world.world.player.StepSeconds(0.9, Frame);
    EXPECT_EQ(world.ColorAt(7, 7).a, 1.0f);
    EXPECT_EQ(world.completions, 0);
    // Fade-in 0.794 s, pause 1 s, fade-out 0.754 s.
    world.world.player.StepSeconds(1.8, Frame);
    EXPECT_EQ(world.completions, 1);
    EXPECT_EQ(world.ColorAt(7, 7).a, 0.0f);
    EXPECT_EQ(world.ColorAt(0, 0).a, 0.0f);
    EXPECT_FALSE(world.Board().Cell(3, 3)->IsOccupied());
}

TEST(BoardAnimation, OnAFullBoardTheStartAnimationStillPausesBeforeItEnds) {
    AnimationWorld world;
    world.world.Fill(std::vector<std::string>(8, "########"));
    VerticelWaveSpawnAnimation wave;
    world.Run(wave.PlayStartAnimation(world.Board(), world.Done()));
    world.world.player.StepSeconds(0.9, Frame);
    EXPECT_EQ(world.completions, 0);
    world.world.player.StepSeconds(0.2, Frame);
    EXPECT_EQ(world.completions, 1);
}

TEST(BoardAnimation, TheLoseWaveLeavesEveryEmptyCellShowingAnOpaquePicture) {
    AnimationWorld world;
    world.world.Fill({"#"});
    VerticelWaveSpawnAnimation wave;
    world.Run(wave.PlayLoseAnimation(world.Board(), world.Done()));
    world.world.player.StepSeconds(0.66 + 1.05, Frame);
    EXPECT_EQ(world.completions, 1);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const LevelElementBehavior& cell = *world.Board().Cell(x, y);
            EXPECT_TRUE(cell.spriteRenderer->Enabled());
            EXPECT_NE(cell.spriteRenderer->GetSprite(), nullptr);
            EXPECT_EQ(cell.spriteRenderer->GetColor().a, 1.0f);
        }
    }
}

TEST(BoardAnimation, ClearStopsTheRunningFadeAndTheInstantKindWaitsOneFrame) {
    AnimationWorld world;
    DiagonalWaveSpawnAnimation wave;
    world.Run(wave.PlayLoseAnimation(world.Board(), world.Done()));
    world.world.player.StepFrames(3, Frame);
    const float frozen = world.ColorAt(7, 7).a;
    wave.Clear();
    world.world.player.StepFrames(20, Frame);
    EXPECT_EQ(world.ColorAt(7, 7).a, frozen);

    InstantSpawnAnimation instant;
    int done = 0;
    Engine::StartRoutine(*world.world.controller, instant.PlayStartAnimation(world.Board(), [&done] { ++done; }));
    EXPECT_EQ(done, 0);
    world.world.player.StepFrames(1, Frame);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Stonewake::Testing
