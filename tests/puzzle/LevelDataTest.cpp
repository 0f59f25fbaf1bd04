#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "puzzle/board/LevelAreaBehavior.h"
#include "puzzle/collectables/CollectableSpecialBlockBehavior.h"
#include "puzzle/collectables/Collectables.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace {

using namespace Stonewake::Testing;

AdventureModeLevelData Level(bool useInRandomizer) {
    AdventureLevelSettings adventure;
    adventure.useInRandomizer = useInRandomizer;
    return AdventureModeLevelData(LevelSettings{}, std::move(adventure));
}

TEST(LevelDatabaseLookUp, AnIndexOutsideTheLevelsGivesALevelFlaggedForTheRandomizer) {
    Engine::Random::InitState(5);
    std::vector<AdventureModeLevelData> levels;
    for (int i = 0; i < 10; ++i) levels.push_back(Level(i == 6));
    const LevelDatabase database = MakeDatabase(std::move(levels), {});
    EXPECT_EQ(database.GetLevel(3), &database.Levels()[3]);
    for (int index : {-1, 10, 999}) EXPECT_EQ(database.GetLevel(index), &database.Levels()[6]) << index;

    // With no flagged level the 101st draw is taken whatever it is; without levels there is none.
    std::vector<AdventureModeLevelData> unflagged;
    for (int i = 0; i < 3; ++i) unflagged.push_back(Level(false));
    const LevelDatabase plain = MakeDatabase(std::move(unflagged), {});
    EXPECT_NE(plain.GetRandomLevel(), nullptr);
    EXPECT_EQ(MakeDatabase({}, {}).GetLevel(0), nullptr);
}

TEST(LevelArea, AWideLevelInASquareAreaGetsAWideBackground) {
    HeadlessPlayer player;
    player.Boot();
    Engine::Object& area = Engine::Object::Create("Area");
    auto& behavior = area.AddComponent<LevelAreaBehavior>();
    behavior.backgroundSpriteRenderer = area.AddComponent<Engine::SpriteRenderer>();
    behavior.maxAreaSize = {8, 8};
    behavior.borderOffset = {0.2f, 0.1f};
    behavior.RecalculateSize({10, 5});
    EXPECT_EQ(behavior.backgroundSpriteRenderer->Size(), (Engine::Vector2{7.9f, 3.9f}));
    EXPECT_FLOAT_EQ(behavior.AreaSize().x, 7.6f);
    EXPECT_FLOAT_EQ(behavior.AreaSize().y, 3.8f);
    EXPECT_FLOAT_EQ(behavior.ElementSize().x, 0.76f);
    EXPECT_FLOAT_EQ(behavior.ElementSize().y, 0.76f);
}

TEST(CollectableSeeding, BlocksAmountRoundsHalvesToEvenAndRespectsTheChance) {
    HeadlessPlayer player;
    player.Boot();
    Collectables::Init();
    Collectables::SetBlocksPercent(0.23f, 1.0f);
    EXPECT_EQ(Collectables::GetCollectablesBlocksAmount(4), 1);
    EXPECT_EQ(Collectables::GetCollectablesBlocksAmount(9), 2);
    Collectables::SetBlocksPercent(0.5f, 1.0f);
    EXPECT_EQ(Collectables::GetCollectablesBlocksAmount(5), 2);
    EXPECT_EQ(Collectables::GetCollectablesBlocksAmount(3), 2);
    Collectables::SetBlocksPercent(0.5f, 0.0f);
    Engine::Random::InitState(9);
    int carried = 0;
    for (int i = 0; i < 100; ++i) carried += Collectables::GetCollectablesBlocksAmount(4);
    EXPECT_EQ(carried, 0);
}

TEST(CollectableSeeding, AFigureWhosePointsAllCarrySomethingTakesNoMore) {
    const CollectableData gem("gem", nullptr);
    const LevelFigure authored = MakeFigure({"#.", "##"});
    std::shared_ptr<LevelFigure> dealt = authored.Clone();
    std::set<const PointData*> seeded;
    for (int i = 0; i < 3; ++i) {
        PointData* point = dealt->GetRegularPoint();
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(point->IsActive());
        EXPECT_TRUE(seeded.insert(point).second);
        point->SetSpecialBehavior(std::make_shared<CollectableSpecialBlockBehavior>(gem));
    }
    EXPECT_EQ(dealt->GetRegularPoint(), nullptr);
    // The authored shape never carries what its clones were given, and a clone of a clone is clean.
    for (const PointData& point : authored.Points()) EXPECT_FALSE(point.SpecialBlockBehavior());
    const std::shared_ptr<LevelFigure> redealt = dealt->Clone();
    for (const PointData& point : redealt->Points()) EXPECT_FALSE(point.SpecialBlockBehavior());
}

}  // namespace
