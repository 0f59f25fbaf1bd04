/*
 * Loads the battle content as shipped, then damaged copies of it, to prove that the loader accepts
 * the one and refuses the others with an exact message. Each damaged case copies the JSON files to
 * a test folder, applies one edit to one file and compares the error text. The shipped folder is
 * only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/content/BattleContent.h"
#include "engine/content/ContentError.h"
#include "tests/support/TestDataFolder.h"

namespace {

using namespace Velmora::Battle;
using Json = nlohmann::ordered_json;

TEST(BattleContentFiles, TheShippedContentLoads) {
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    const BattleContent content = BattleContent::Load(loader);
    // The counts are lower bounds, so content can grow without touching this test, while a list
    // that loads nearly empty still fails.
    ASSERT_GE(content.progression->AllChapters.size(), 3u);
    for (const auto& chapter : content.progression->AllChapters) EXPECT_GE(chapter.Battles.size(), 5u);
    EXPECT_GE(content.enemies.size(), 3u);
    EXPECT_GE(content.levelDatabase->Levels().size(), 5u);
    EXPECT_GE(content.skillTree->SkillEntryDataCollection.size(), 3u);
    ASSERT_TRUE(content.levelDatabase->GetLevel(1)->LevelUpgradeData);
}

// One edit and the complete message it must cause. The name becomes part of the test's name, so it
// has to be unique and limited to letters, digits and underscores.
struct BrokenCase {
    const char* name;
    const char* file;
    std::function<void(Json&)> change;
    const char* message;
};

class BrokenBattleContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBattleContent, IsRefusedNamingTheFileAndTheField) {
    const std::filesystem::path root = Stonewake::Testing::TestDataFolder() / "content";
    std::filesystem::create_directories(root / "battle");
    for (const char* file : {"hero.json", "enemies.json", "progression.json", "perks.json", "skilltree.json"}) {
        // Overwriting undoes the edit of an earlier run if the folder still holds its files.
        std::filesystem::copy_file(std::filesystem::path(STONEWAKE_CONTENT_DIR) / "battle" / file, root / "battle" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const BrokenCase& c = GetParam();
    const auto path = root / c.file;
    Json json = Json::parse(std::ifstream(path));
    c.change(json);
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before the loader opens it.
    std::ofstream(path) << json.dump(2);
    Engine::ContentLoader loader(root);
    // If nothing is thrown this word stays and the comparison fails with it, which shows that the
    // broken content was accepted. Exceptions of another type are not caught and fail the test as
    // well.
    std::string error = "loaded";
    try {
        (void)BattleContent::Load(loader);
    } catch (const Engine::ContentError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.message);
}

// Indices in the messages count from zero, so chapters[0].battles[1] is the first chapter's second
// battle. InfiniteHealth uses 1e60 because it fits a double but exceeds the float maximum of about
// 3.4e38, so it parses as JSON and is refused on conversion. LevelWithoutPerks breaks no single
// field: starting the second collection at 6 leaves level 5 uncovered, so its message names the
// whole list.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBattleContent,
    ::testing::Values(
        BrokenCase{"BattleWithoutWaves", "battle/progression.json", [](Json& j) { j["chapters"][0]["battles"][1]["waves"] = Json::array(); },
                   "content/battle/progression.json: chapters[0].battles[1].waves: a battle needs at least one wave"},
        BrokenCase{"CountBelowOne", "battle/progression.json", [](Json& j) { j["chapters"][1]["battles"][0]["waves"][0]["count"] = 0; },
                   "content/battle/progression.json: chapters[1].battles[0].waves[0].count: must be at least 1"},
        BrokenCase{"NegativeEnemyDamage", "battle/progression.json",
                   [](Json& j) { j["chapters"][0]["battles"][0]["waves"][0]["stats"]["attackDamage"] = -3; },
                   "content/battle/progression.json: chapters[0].battles[0].waves[0].stats.attackDamage: must be a finite number of at least 0"},
        BrokenCase{"InfiniteHealth", "battle/progression.json",
                   [](Json& j) { j["chapters"][0]["battles"][0]["waves"][0]["stats"]["health"] = 1e60; },
                   "content/battle/progression.json: chapters[0].battles[0].waves[0].stats.health: expected a number within the range of a float"},
        BrokenCase{"ArmourAbove100", "battle/hero.json", [](Json& j) { j["levels"][0]["upgrade"]["armor"] = 120; },
                   "content/battle/hero.json: levels[0].upgrade.armor: must be at most 100"},
        BrokenCase{"ZeroThreshold", "battle/hero.json", [](Json& j) { j["levels"][1]["xp"] = 0; },
                   "content/battle/hero.json: levels[1].xp: must be above 0"},
        BrokenCase{"UnknownEnemy", "battle/progression.json", [](Json& j) { j["chapters"][0]["battles"][0]["waves"][0]["enemy"] = "dragon"; },
                   "content/battle/progression.json: chapters[0].battles[0].waves[0].enemy: names no enemy kind of battle/enemies.json"},
        BrokenCase{"LevelWithoutPerks", "battle/perks.json", [](Json& j) { j["collections"][1]["minCharacterLevel"] = 6; },
                   "content/battle/perks.json: collections: no perk collection covers hero level 5"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
