#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "puzzle/content/PuzzleContent.h"
#include "tests/puzzle/PuzzleWorld.h"
#include "tests/support/TestDataFolder.h"

namespace {

using namespace Stonewake::Testing;
using Json = nlohmann::ordered_json;

PuzzleContent LoadShipped() {
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    return PuzzleContent::Load(loader);
}

TEST(PuzzleContentFiles, TheShippedContentLoads) {
    const PuzzleContent content = LoadShipped();
    const LevelDatabase& database = content.levelDatabase;
    EXPECT_GE(database.AmountOfLevels(), 30);
    ASSERT_NE(database.InfiniteLevelData(), nullptr);
    EXPECT_GE(database.Collectables().size(), 3u);
    EXPECT_GE(content.comboSettings.tiers.size(), 2u);
    EXPECT_GE(content.levelSkins->SkinsCount(), 1);
    int withPreload = 0;
    int collectLevels = 0;
    for (const AdventureModeLevelData& level : database.Levels()) {
        withPreload += level.PreloadLevelData().empty() ? 0 : 1;
        collectLevels += level.RequirementType() == LevelRequirementType::Collectables ? 1 : 0;
    }
    EXPECT_GT(withPreload, 3);
    EXPECT_GT(collectLevels, 5);
    // The large figures come later than the small ones.
    int late = 0;
    for (const LevelFigure& figure : database.Figures()) late += figure.MinimumScore() > 0 || figure.MinimumLevel() > 0 ? 1 : 0;
    EXPECT_GT(late, 0);
    // Every skin gives every colour.
    for (const LevelSkinData& skin : content.levelSkins->Skins()) {
        for (ElementSpriteType colour : AllElementSpriteTypes) EXPECT_NE(skin.GetElementSprite(colour), skin.SpecialSprite());
    }
}

TEST(PuzzleContentFiles, EveryShippedLevelLoadsWithAPlayableFirstDock) {
    PuzzleContent content = LoadShipped();
    const int levels = content.levelDatabase.AmountOfLevels();
    PuzzleWorld world(std::move(content.levelDatabase));
    for (int index = 0; index < levels; ++index) {
        world.LoadAdventure(index);
        EXPECT_EQ(LevelDockBehavior::CurrentElementsAmount(), PuzzleWorld::SlotCount) << index;
        EXPECT_EQ(world.dragged->disables, 0) << "level " << index << " starts stuck";
    }
    world.LoadClassic();
    EXPECT_TRUE(LevelController::IsLevelLoaded());
}

// A copy of the shipped content with one file changed, loaded from the test's data folder.
struct BrokenContent : ::testing::Test {
    BrokenContent() { std::filesystem::copy(STONEWAKE_CONTENT_DIR, root, std::filesystem::copy_options::recursive); }

    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        const auto path = root / file;
        Json json = Json::parse(std::ifstream(path));
        change(json);
        std::ofstream(path) << json.dump(2);
    }
    std::string LoadError() {
        Engine::ContentLoader loader(root);
        try {
            PuzzleContent::Load(loader);
        } catch (const Engine::ContentError& error) {
            return error.what();
        }
        return "loaded";
    }

    std::filesystem::path root = TestDataFolder() / "content";
};

struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(Json&)> change;
    const char* message;
};

class BrokenContentCases : public BrokenContent, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentCases, AreRefusedNamingTheFileAndTheField) {
    const BrokenCase& c = GetParam();
    Edit(c.file, c.change);
    EXPECT_EQ(LoadError(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenContentCases,
    ::testing::Values(
        BrokenCase{"EmptyTopRow", "figures/figures.json", [](Json& j) { j["figures"][1] = Json::parse(R"({"id": "x", "size": [2, 2], "points": [1, 1, 0, 0]})"); },
                   "content/figures/figures.json: figures[1].points: the top row of the box is empty"},
        BrokenCase{"EmptyLeftColumn", "figures/figures.json",
                   [](Json& j) { j["figures"][1] = Json::parse(R"({"id": "x", "size": [2, 2], "points": [0, 1, 0, 1]})"); },
                   "content/figures/figures.json: figures[1].points: the left column of the box is empty"},
        BrokenCase{"WrongActivePoints", "figures/figures.json", [](Json& j) { j["figures"][0]["activePoints"] = 2; },
                   "content/figures/figures.json: figures[0].activePoints: the points hold 1 blocks"},
        BrokenCase{"PointsShort", "figures/figures.json", [](Json& j) { j["figures"][0]["size"] = Json::array({2, 1}); },
                   "content/figures/figures.json: figures[0].points: expected 2 entries (width × height), found 1"},
        BrokenCase{"DuplicateFigure", "figures/figures.json", [](Json& j) { j["figures"][1]["id"] = "single"; },
                   "content/figures/figures.json: figures[1].id: duplicate id \"single\" (first at figures[0])"},
        BrokenCase{"NoStartingFigure", "figures/figures.json",
                   [](Json& j) {
                       for (Json& figure : j["figures"]) figure["minimumScore"] = 10;
                   },
                   "content/figures/figures.json: figures: no figure with minimumScore 0 and minimumLevel 0 fits the smallest board (7 × 7)"},
        BrokenCase{"UnknownCollectable", "levels/adventure.json",
                   [](Json& j) { j["levels"][2]["requirementCollectables"][0]["collectableName"] = "ruby"; },
                   "content/levels/adventure.json: levels[2].requirementCollectables[0].collectableName: unknown collectable \"ruby\""},
        BrokenCase{"UnknownPreset", "levels/adventure.json", [](Json& j) { j["levels"][0]["difficultyPreset"] = "brutal"; },
                   "content/levels/adventure.json: levels[0].difficultyPreset: unknown id \"brutal\""},
        BrokenCase{"EmptyColourList", "levels/adventure.json", [](Json& j) { j["levels"][0]["dockFiguresColors"] = Json::array(); },
                   "content/levels/adventure.json: levels[0].dockFiguresColors: a level without random colours must list at least one colour"},
        BrokenCase{"PreloadOffTheBoard", "levels/adventure.json",
                   [](Json& j) { j["levels"][4]["preloadLevelData"][0]["position"] = Json::array({8, 0}); },
                   "content/levels/adventure.json: levels[4].preloadLevelData[0].position: the cell lies outside the 8 × 8 board"},
        BrokenCase{"UnknownGoal", "levels/adventure.json", [](Json& j) { j["levels"][0]["requirementType"] = "Time"; },
                   "content/levels/adventure.json: levels[0].requirementType: expected Score, Collectables or Battle"},
        BrokenCase{"SkinWithoutAColour", "skins/board-skins.json", [](Json& j) { j["skins"][1]["blocks"].erase(6); },
                   "content/skins/board-skins.json: skins[1].blocks: no block of colour Purple, which levels deal"},
        BrokenCase{"DuplicateSkin", "skins/board-skins.json", [](Json& j) { j["skins"][1]["id"] = j["skins"][0]["id"]; },
                   "content/skins/board-skins.json: skins[1].id: duplicate id \"3b7e1c52-9a4f-4d2e-8f61-0c5d7a9b2e14\" (first at skins[0])"},
        BrokenCase{"OneComboTier", "score/combo.json", [](Json& j) { j["tiers"] = Json::array({j["tiers"][0]}); },
                   "content/score/combo.json: tiers: at least two combo tiers are needed (without a tier, lines never score)"},
        BrokenCase{"UnknownIcon", "collectables/collectables.json", [](Json& j) { j["collectables"][0]["icon"]["shape"] = "Cube"; },
                   "content/collectables/collectables.json: collectables[0].icon.shape: expected Diamond, Star, Heart, Circle, Gem or Coin"},
        BrokenCase{"ChanceAboveOne", "difficulty/presets.json", [](Json& j) { j["presets"][0]["tiers"][0]["perfectPlacementChance"] = 1.5; },
                   "content/difficulty/presets.json: presets[0].tiers[0].perfectPlacementChance: must be from 0 to 1"}),
    [](const ::testing::TestParamInfo<BrokenCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(BrokenContent, ASkinMayLeaveOutAColourNoLevelDeals) {
    // Once no level deals purple (random colours off everywhere), a skin without it loads.
    Edit("levels/adventure.json", [](Json& j) {
        for (Json& level : j["levels"]) {
            level["useRandomColorsForDockFigures"] = false;
            level["dockFiguresColors"] = Json::array({"Red", "Blue"});
        }
    });
    Edit("levels/classic.json", [](Json& j) {
        j["useRandomColorsForDockFigures"] = false;
        j["dockFiguresColors"] = Json::array({"Red"});
    });
    Edit("skins/board-skins.json", [](Json& j) { j["skins"][1]["blocks"].erase(6); });
    EXPECT_EQ(LoadError(), "loaded");
}

TEST_F(BrokenContent, TextThatIsNotJsonNamesTheFile) {
    std::ofstream(root / "score/score.json") << "{ \"scorePerBlock\": ";
    EXPECT_EQ(LoadError().rfind("content/score/score.json: ", 0), 0u);
}

}  // namespace
