#include <gtest/gtest.h>

#include <vector>

#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/drag/BoardPreview.h"
#include "puzzle/drag/PreviewParticleBehavior.h"
#include "puzzle/skins/SpriteData.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace Velmora::BlockGame;

// A classic game past its start animation with a single block held over the board.
struct SnapWorld : GameSceneWorld {
    SnapWorld() {
        SkipStartAnimation();
        Deal({Figure({"#"}), Figure({"#"}), Figure({"#"})});
        Press(0);
    }

    static Engine::Vector3 Centre(Engine::Vector2Int cell) { return Board().GridToWorldPosition(cell); }
    static float Cell() { return Board().ElementSize().x; }
};

TEST(Snap, TheClosestFittingAnchorWinsAndTiesGoToTheSmallerXThenY) {
    SnapWorld world;
    const float cell = SnapWorld::Cell();
    const Engine::Vector3 centre = SnapWorld::Centre({2, 3});
    const struct {
        const char* what;
        Engine::Vector3 probe;
        Engine::Vector2Int expected;
    } cases[] = {
        {"on a cell's centre", centre, {2, 3}},
        {"nearer the right neighbour", centre + Engine::Vector3{0.6f * cell, 0.0f, 0.0f}, {3, 3}},
        {"half-way across: the smaller x", centre + Engine::Vector3{0.5f * cell, 0.0f, 0.0f}, {2, 3}},
        {"half-way up: the smaller y", centre + Engine::Vector3{0.0f, 0.5f * cell, 0.0f}, {2, 3}},
        {"off the board's left edge, within reach", SnapWorld::Centre({0, 3}) - Engine::Vector3{0.9f, 0.0f, 0.0f}, {0, 3}},
        {"off the board's bottom corner, within reach", SnapWorld::Centre({0, 0}) - Engine::Vector3{0.5f, 0.5f, 0.0f}, {0, 0}},
        {"far from every cell", centre + Engine::Vector3{20.0f, 0.0f, 0.0f}, FloatingFigureBehavior::NoCell},
        {"a depth counts in the distance", centre + Engine::Vector3{0.0f, 0.0f, 1.2f}, FloatingFigureBehavior::NoCell},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameSceneWorld::Dragged().FindClosestValidGridPosition(c.probe), c.expected) << c.what;
    }
}

TEST(Snap, AnOccupiedCellIsSkippedForTheNearestFreeOne) {
    SnapWorld world;
    GameSceneWorld::Fill({{2, 3}}, ElementSpriteType::Red);
    // Its four neighbours are all one cell away: the one with the smaller x wins.
    EXPECT_EQ(GameSceneWorld::Dragged().FindClosestValidGridPosition(SnapWorld::Centre({2, 3})), (Engine::Vector2Int{1, 3}));
    GameSceneWorld::Fill({{1, 3}}, ElementSpriteType::Red);
    EXPECT_EQ(GameSceneWorld::Dragged().FindClosestValidGridPosition(SnapWorld::Centre({2, 3})), (Engine::Vector2Int{2, 2}));
}

TEST(Snap, APreviewOfARowAndAColumnMarksBothLinesWithOneQuadPerCell) {
    SnapWorld world;
    std::vector<Engine::Vector2Int> cells;
    for (int i = 1; i < 8; ++i) {
        cells.push_back({i, 0});
        cells.push_back({0, i});
    }
    GameSceneWorld::Fill(cells, ElementSpriteType::Green);
    const SpriteData& spriteData = *LevelController::GetElementSpriteData(ElementSpriteType::Blue);
    LevelController::EnablePreview(spriteData, *GameSceneWorld::Figure({"#"}), {0, 0});

    PreviewParticleBehavior& preview = *GameSceneWorld::Level().previewParticle;
    EXPECT_TRUE(preview.GetObject().ActiveSelf());
    EXPECT_EQ(preview.ActiveHighlightCount(), 2);
    const Engine::ParticleSystem& particles = *preview.PreviewParticle();
    EXPECT_FLOAT_EQ(particles.emission.rateOverTime, (8 + 8) * 4.0f);
    ASSERT_TRUE(particles.shape.mesh);
    EXPECT_EQ(particles.shape.mesh->vertices.size(), 4u * 15u) << "the corner cell has one quad";
    EXPECT_EQ(particles.shape.mesh->triangles.size(), 6u * 15u);
    EXPECT_TRUE(particles.shape.mesh->IsValid());
    EXPECT_NEAR(particles.shape.mesh->Area(), 15.0f * SnapWorld::Cell() * SnapWorld::Cell(), 1e-3f);
    EXPECT_TRUE(GameSceneWorld::Board().Cell(0, 0)->IsLinePreview());
    EXPECT_TRUE(GameSceneWorld::Board().Cell(7, 0)->IsLinePreview());
    EXPECT_TRUE(GameSceneWorld::Board().Cell(0, 7)->IsLinePreview());
    EXPECT_FALSE(GameSceneWorld::Board().Cell(1, 1)->IsPreviewActive());

    LevelController::DisablePreview();
    EXPECT_FALSE(preview.GetObject().ActiveSelf());
    EXPECT_EQ(preview.ActiveHighlightCount(), 0);
    EXPECT_FALSE(GameSceneWorld::Board().Cell(0, 0)->IsPreviewActive());
    EXPECT_FALSE(GameSceneWorld::Board().Cell(7, 0)->IsLinePreview());
}

TEST(Snap, NoPreviewWhereTheFigureDoesNotFit) {
    SnapWorld world;
    GameSceneWorld::Fill({{4, 4}}, ElementSpriteType::Red);
    LevelController::EnablePreview(*LevelController::GetElementSpriteData(ElementSpriteType::Red), *GameSceneWorld::Figure({"##"}), {3, 4});
    EXPECT_FALSE(GameSceneWorld::Board().Cell(3, 4)->IsPreviewActive());
    EXPECT_FALSE(GameSceneWorld::Level().previewParticle->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace Stonewake::Testing
