#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentLoader.h"
#include "engine/storage/AtomicFile.h"
#include "tests/support/TestDataFolder.h"

namespace {

using Engine::ContentError;
using Engine::ContentLoader;
using Engine::ContentNode;

enum class GameMode { Classic = 0, Battle = 1 };

struct Level {
    std::string id;
    int targetScore = 0;
    GameMode mode = GameMode::Classic;
    Engine::Color tint;
    Engine::Vector2Int size;
    Engine::Vector3 offset;
    std::vector<Engine::ContentKeyframe> curve;
    float speed = 0.0f;
    std::vector<int> figures;

    static Level FromContent(const ContentNode& node) {
        Level level;
        level.id = node.Required<std::string>("id");
        level.targetScore = node.Child("goal").Required<int>("targetScore");
        level.mode = node.Optional<GameMode>("mode", GameMode::Classic);
        level.tint = node.Optional<Engine::Color>("tint", Engine::Color::White());
        level.size = node.Required<Engine::Vector2Int>("size");
        level.offset = node.Optional<Engine::Vector3>("offset", {});
        level.curve = node.Curve("curve");
        level.speed = node.Optional<float>("speed", 1.5f);
        level.figures = node.Optional<std::vector<int>>("figures", {});
        if (level.targetScore <= 0) node.Child("goal").Fail("targetScore", "must be positive");
        return level;
    }
};

const char* const GoodLevel = R"({"id": "a", "goal": {"targetScore": 100}, "size": [8, 8], "curve": [[0, 0]]})";

class ContentLoaderTest : public ::testing::Test {
protected:
    std::filesystem::path Root() const { return Stonewake::Testing::TestDataFolder() / "content"; }

    void WriteContent(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Engine::AtomicFile::Write(Root() / name, text).Succeeded());
    }

    // levels.json with a good first level and the given second one.
    void WriteLevels(const std::string& second) {
        WriteContent("levels.json", std::string("{\"levels\": [") + GoodLevel + ", " + second + "]}");
    }

    Engine::ContentCatalog<Level> ReadLevels() {
        ContentLoader loader(Root());
        Engine::ContentCatalog<Level> catalog;
        catalog.AddAll(loader.Load("levels.json").Array("levels"), Level::FromContent);
        return catalog;
    }

    std::string ErrorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "(no error)";
    }
};

TEST_F(ContentLoaderTest, ReadsEveryNotation) {
    WriteLevels(R"({"id": "b", "goal": {"targetScore": 250}, "mode": 1, "tint": "#FF800040", "size": [9, 10],
                   "offset": [1.5, -2], "curve": [[0, 0, 0, 2], [1, 1, 2, 0]], "figures": [3, 1, 2]})");
    const auto levels = ReadLevels();
    ASSERT_EQ(levels.Size(), 2u);
    EXPECT_EQ(levels.IdAt(1), "b");
    const Level& b = levels.At(1);
    EXPECT_EQ(b.targetScore, 250);
    EXPECT_EQ(b.mode, GameMode::Battle);
    EXPECT_EQ(b.tint, Engine::Color::FromBytes(255, 128, 0, 64));
    EXPECT_EQ(b.size, (Engine::Vector2Int{9, 10}));
    EXPECT_EQ(b.offset, (Engine::Vector3{1.5f, -2.0f, 0.0f}));
    EXPECT_EQ(b.curve, (std::vector<Engine::ContentKeyframe>{{0, 0, 0, 2}, {1, 1, 2, 0}}));
    EXPECT_EQ(b.speed, 1.5f);
    EXPECT_EQ(b.figures, (std::vector<int>{3, 1, 2}));

    const Level& a = *levels.Find("a");
    EXPECT_EQ(a.tint, Engine::Color::White());
    EXPECT_EQ(levels.Find("zzz"), nullptr);
}

TEST_F(ContentLoaderTest, EveryErrorNamesTheFileAndTheField) {
    const struct {
        const char* second;
        const char* message;
    } cases[] = {
        {R"({"id": "b", "goal": {"targetScore": "100"}, "size": [8, 8], "curve": [[0, 0]]})",
         "levels[1].goal.targetScore: expected an integer"},
        {R"({"id": "b", "goal": {"targetScore": 3000000000}, "size": [8, 8], "curve": [[0, 0]]})",
         "levels[1].goal.targetScore: expected an integer from -2147483648 to 2147483647"},
        {R"({"id": "b", "goal": {"targetScore": -5}, "size": [8, 8], "curve": [[0, 0]]})",
         "levels[1].goal.targetScore: must be positive"},
        {R"({"id": "b", "size": [8, 8], "curve": [[0, 0]]})", "levels[1].goal: required field is missing"},
        {R"({"id": "b", "goal": 5, "size": [8, 8], "curve": [[0, 0]]})", "levels[1].goal: expected an object"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "tint": "red", "size": [8, 8], "curve": [[0, 0]]})",
         "levels[1].tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8], "curve": [[0, 0]]})", "levels[1].size: expected [x, y]"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8.5], "curve": [[0, 0]]})",
         "levels[1].size[1]: expected an integer"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "offset": [1, 2, 3, 4], "curve": [[0, 0]]})",
         "levels[1].offset: expected [x, y] or [x, y, z]"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": []})", "levels[1].curve: expected at least one keyframe"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[1, 0], [0, 1]]})",
         "levels[1].curve[1]: keyframe times must not decrease"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, 0, 1]]})",
         "levels[1].curve[0]: expected a keyframe [time, value] or [time, value, inTangent, outTangent]"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, "x"]]})", "levels[1].curve[0][1]: expected a number"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, 0]], "speed": null, "figures": [1, true]})",
         "levels[1].figures[1]: expected an integer"},
        {R"({"id": "a", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, 0]]})",
         "levels[1].id: duplicate id \"a\" (first at levels[0])"},
        {R"({"id": "", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, 0]]})", "levels[1].id: must not be empty"},
        {R"([])", "levels[1]: expected an object"},
        {R"({"id": "b", "goal": {"targetScore": 1e400}, "size": [8, 8], "curve": [[0, 0]]})",
         "levels[1].goal.targetScore: number out of range: number overflow parsing '1e400'"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, 0]], "speed": 1e300})",
         "levels[1].speed: expected a number within the range of a float"},
        {R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, -1e39]]})",
         "levels[1].curve[0][1]: expected a number within the range of a float"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        WriteLevels(c.second);
        EXPECT_EQ(ErrorOf([&] { ReadLevels(); }), std::string("content/levels.json: ") + c.message);
    }
}

TEST_F(ContentLoaderTest, ReferencesByIdResolveOrNameTheReferringField) {
    WriteLevels(R"({"id": "b", "goal": {"targetScore": 1}, "size": [8, 8], "curve": [[0, 0]]})");
    WriteContent("map.json", R"({"chunks": [{"level": "b"}, {"level": "nope"}]})");
    const auto levels = ReadLevels();
    ContentLoader loader(Root());
    const auto chunks = loader.Load("map.json").Array("chunks");
    EXPECT_EQ(levels.Resolve(chunks[0], "level").targetScore, 1);
    EXPECT_EQ(ErrorOf([&] { levels.Resolve(chunks[1], "level"); }), "content/map.json: chunks[1].level: unknown id \"nope\"");
}

TEST_F(ContentLoaderTest, FileProblemsNameTheFile) {
    WriteContent("broken.json", "{\n  \"levels\": [\n}");
    ContentLoader loader(Root());
    EXPECT_EQ(ErrorOf([&] { loader.Load("absent.json"); }), "content/absent.json: the file is missing");
    const std::string broken = ErrorOf([&] { loader.Load("broken.json"); });
    EXPECT_TRUE(broken.starts_with("content/broken.json: levels[0]: not valid JSON: parse error at line 3")) << broken;
    WriteContent("deep.json", std::string(200, '[') + std::string(200, ']'));
    const std::string deep = ErrorOf([&] { loader.Load("deep.json"); });
    EXPECT_TRUE(deep.starts_with("content/deep.json: [0][0]")) << deep;
    EXPECT_TRUE(deep.ends_with(": nested more than 64 levels deep")) << deep;
    EXPECT_NE(ErrorOf([&] { loader.Load("../prefs.json"); }), "(no error)");
    EXPECT_NE(ErrorOf([&] { loader.Load("/etc/passwd"); }), "(no error)");
    EXPECT_FALSE(loader.Exists("absent.json"));
}

TEST_F(ContentLoaderTest, LoadsAFileOnceAndKeepsMemberOrder) {
    WriteContent("texts.json", R"({"zeta": "last?", "alpha": "no, first", "mid": "between"})");
    ContentLoader loader(Root());
    const ContentNode first = loader.Load("texts.json");
    WriteContent("texts.json", "{}");
    const ContentNode again = loader.Load("texts.json");
    EXPECT_EQ(&first.Value(), &again.Value());

    std::vector<std::string> names;
    for (const auto& [name, text] : again.Members()) names.push_back(name + "=" + text.As<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"zeta=last?", "alpha=no, first", "mid=between"}));
}

TEST_F(ContentLoaderTest, TheEnvironmentChoosesTheContentFolder) {
    ::setenv(ContentLoader::RootVariable, Root().c_str(), 1);
    EXPECT_EQ(ContentLoader::DefaultRoot(), Root());
    ::unsetenv(ContentLoader::RootVariable);
    EXPECT_NE(ContentLoader::DefaultRoot(), Root());
}

}  // namespace
