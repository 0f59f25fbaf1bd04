#include <cmath>

#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "puzzle/map/MapContent.h"
#include "puzzle/map/MapController.h"

using namespace Velmora::BlockGame::Map;

namespace {

// A 9:16 picture on a 9:16 screen: every chunk is exactly one screen high.
MapChunkTemplate TenNodes() {
    MapChunkTemplate chunk;
    chunk.name = "path";
    chunk.pictureSize = {9.0f, 16.0f};
    for (int i = 0; i < 10; ++i) chunk.levels.push_back({{(i % 2 ? 2.0f : -2.0f), -6.75f + 1.5f * i}, 0.55f});
    return chunk;
}

struct MapWorld {
    MapController map;
    std::vector<int> pressed;
    float pointer = 0.5f;

    MapWorld(int levels, int reached, bool infinite = false) {
        MapData data;
        data.chunks = {TenNodes(), TenNodes(), TenNodes()};
        data.infiniteMap = infinite;
        map.Init(data, levels, 10.0f, 9.0f / 16.0f);
        map.onLevelPressed = [this](int level) { pressed.push_back(level); };
        map.Show(reached);
    }
    float Lowest() const { return map.LowestLoadedChunk().Position; }
    void Frame(bool press = false, bool release = false, Engine::Vector2 at = {100.0f, 100.0f}) {
        map.Update({pointer, at, press, release}, 1.0f / 60.0f);
    }
    void Press() { Frame(true); }
    void Release() { Frame(false, true); }
    void Drag(float to, int frames) {
        const float step = (to - pointer) / frames;
        for (int i = 0; i < frames; ++i) {
            pointer += step;
            Frame();
        }
    }
    void Settle() {
        for (int i = 0; i < 120; ++i) Frame();
    }
};

void ExpectStreamingInvariants(const MapController& map) {
    const auto& chunks = map.LoadedChunks();
    ASSERT_FALSE(chunks.empty());
    // Only chunk 0 may float above the bottom edge, and only into its band.
    EXPECT_LE(chunks.front().Position, chunks.front().ChunkId == 0 ? 0.3f + 1e-4f : 1e-4f);
    EXPECT_GE(chunks.back().Position + chunks.back().AdjustedHeight(), 1.0f - 1e-4f);
    EXPECT_GE(chunks.front().ChunkId, 0);
    EXPECT_LE(static_cast<int>(chunks.size()), map.ChunkCapacity());
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        EXPECT_EQ(chunks[i].ChunkId, chunks[i - 1].ChunkId + 1);
        EXPECT_NEAR(chunks[i].Position, chunks[i - 1].Position + chunks[i - 1].AdjustedHeight(), 1e-4f);
        EXPECT_EQ(chunks[i].StartLevelCount, chunks[i - 1].StartLevelCount + 10);
    }
}

}  // namespace

TEST(MapOpening, OpensOnTheChunkOfTheFurthestReachedLevel) {
    struct Case {
        int levels, reached, chunk, current;
    };
    // The last level's chunk also opens once the last level is won (reached == levels).
    for (const Case c : {Case{40, 0, 0, 0}, Case{40, 10, 1, 10}, Case{40, 39, 3, 39}, Case{40, 40, 3, -1},
                         Case{40, 90, 3, -1}}) {
        MapWorld world(c.levels, c.reached);
        const MapChunk* home = nullptr;
        for (const MapChunk& chunk : world.map.LoadedChunks())
            if (chunk.ChunkId == c.chunk) home = &chunk;
        ASSERT_NE(home, nullptr) << c.reached;
        if (c.current >= 0) {
            EXPECT_EQ(world.map.LookOf(c.current), MapNodeLook::Current);
            EXPECT_EQ(world.map.LookOf(c.current + 1), MapNodeLook::Locked);
        }
        EXPECT_EQ(world.map.LookOf(c.levels - 1), c.reached >= c.levels ? MapNodeLook::Done : (c.reached == c.levels - 1 ? MapNodeLook::Current : MapNodeLook::Locked));
        ExpectStreamingInvariants(world.map);
    }
}

TEST(MapOpening, FirstChunkIsCappedAtTheBottomBand) {
    MapWorld world(40, 0);
    // Node 0 sits 1.25 of 16 above its chunk's bottom: 0.4 - 0.078 is above F = 0.2, so F holds.
    EXPECT_NEAR(world.map.LowestLoadedChunk().CurrentLevelPosition, 0.078125f, 1e-5f);
    EXPECT_NEAR(world.Lowest(), 0.2f, 1e-5f);
}

TEST(MapDrag, FollowsThePointerEveryFrameAndFlingDiesOut) {
    MapWorld world(400, 100);
    world.Press();
    float before = world.Lowest();
    for (int i = 0; i < 10; ++i) {
        world.pointer += 0.01f;
        world.Frame();
        EXPECT_NEAR(world.Lowest() - before, 0.01f, 1e-4f) << "frame " << i;
        before = world.Lowest();
    }
    world.pointer += 0.05f;
    world.Frame(false, true);
    // v = 0.01 (the last held frame's movement; the release frame is measured against it).
    const float v = 0.05f;
    const int frames = static_cast<int>(std::ceil(std::min(std::abs(v / 0.1f), 1.0f) * 60.0f)) + 1;
    float last = world.Lowest();
    float previousStep = 1.0f;
    for (int i = 0; i < frames; ++i) {
        world.Frame();
        const float step = std::abs(world.Lowest() - last);
        EXPECT_LE(step, previousStep + 1e-6f);
        previousStep = step;
        last = world.Lowest();
    }
    EXPECT_FALSE(world.map.IsTweenRunning());
    world.Frame();
    EXPECT_FLOAT_EQ(world.Lowest(), last);
}

TEST(MapDrag, ASlowReleaseStopsAtOnce) {
    MapWorld world(400, 100);
    world.Press();
    world.Drag(0.6f, 10);
    world.pointer += 0.001f;
    world.Release();
    EXPECT_FALSE(world.map.IsTweenRunning());
}

TEST(MapBands, BottomBandHoldsAndSpringsBackToF) {
    MapWorld world(400, 0);
    world.Press();
    world.Drag(1.4f, 60);
    EXPECT_LE(world.Lowest(), 0.2f + 0.1f + 1e-5f);
    EXPECT_GT(world.Lowest(), 0.2f);
    world.Release();
    for (int i = 0; i < 18; ++i) world.Frame();
    EXPECT_NEAR(world.Lowest(), 0.2f, 1e-4f);
    EXPECT_FALSE(world.map.IsTweenRunning());
}

TEST(MapBands, TopBandKeepsTheFirstHiddenNodeNearL) {
    // Five levels: nodes 5 to 9 of chunk 0 hide; node 5 may come down to L - 0.1 at most.
    MapWorld world(5, 4);
    for (int i = 0; i < 20; ++i) world.Frame();
    const auto disabled = [&] { return world.map.LowestLoadedChunk().FirstDisabledLevelPostion(); };
    EXPECT_EQ(world.map.LowestLoadedChunk().VisibleLevelsCount(), 5);
    EXPECT_NEAR(disabled(), 0.7f, 1e-4f);
    world.Press();
    world.Drag(-0.9f, 60);
    EXPECT_GE(disabled(), 0.6f - 1e-5f);
    EXPECT_LE(disabled(), 0.7f + 1e-5f);
    world.Release();
    for (int i = 0; i < 18; ++i) world.Frame();
    EXPECT_NEAR(disabled(), 0.7f, 1e-4f);
}

TEST(MapStreaming, LongDragsKeepTheChunkListWhole) {
    MapWorld world(0, 0, true);
    world.Press();
    for (int round = 0; round < 6; ++round) {
        world.Drag(world.pointer - 3.0f, 90);
        ExpectStreamingInvariants(world.map);
    }
    world.Drag(world.pointer + 25.0f, 300);
    ExpectStreamingInvariants(world.map);
    EXPECT_EQ(world.map.LowestLoadedChunk().ChunkId, 0);
}

TEST(MapPress, ANodeTapStartsItsLevelButADragOrAPopupDoesNot) {
    MapWorld world(40, 3);
    const MapChunk& chunk = world.map.LowestLoadedChunk();
    const Engine::Vector2 node = world.map.NodeCentre(chunk, 5);
    world.pointer = node.y;
    world.Frame(true, false, node);
    world.Frame(false, true, node);
    EXPECT_EQ(world.pressed, std::vector<int>{5});  // a locked node's look does not gate the press

    world.Frame(true, false, node);
    world.Drag(world.pointer + 0.2f, 10);
    world.Drag(node.y, 10);
    world.Frame(false, true, world.map.NodeCentre(world.map.LowestLoadedChunk(), 5));
    EXPECT_EQ(world.pressed.size(), 1u);

    world.map.OnPopupStateChanged(true);
    const float lowest = world.Lowest();
    world.Frame(true);
    world.Drag(world.pointer + 0.3f, 10);
    world.Release();
    EXPECT_FLOAT_EQ(world.Lowest(), lowest);
    EXPECT_EQ(world.pressed.size(), 1u);
}

TEST(MapLifecycle, HideDuringInertiaStopsEverything) {
    MapWorld world(400, 100);
    world.Press();
    world.Drag(0.8f, 5);
    world.pointer += 0.05f;
    world.Release();
    ASSERT_TRUE(world.map.IsTweenRunning());
    world.map.Hide();
    EXPECT_FALSE(world.map.IsTweenRunning());
    EXPECT_TRUE(world.map.LoadedChunks().empty());
    world.Frame();  // no chunks, no work, no crash
}

TEST(MapContentFiles, TheShippedMapLoads) {
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    const MapData data = MapContent::Read(loader.Load(MapContent::File));
    EXPECT_GE(data.Chunks().size(), 3u);
    for (const MapChunkTemplate& chunk : data.Chunks()) EXPECT_EQ(chunk.LevelsCount(), 10);
    EXPECT_FALSE(data.InfiniteMap());
    EXPECT_FLOAT_EQ(data.CurrentLevelVerticalOffset(), 0.4f);
}

TEST(MapContentFiles, RefusesBrokenMaps) {
    struct Case {
        const char* json;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"chunks": []})", "at least one chunk template"},
        {R"({"chunks": [{"name": "a", "pictureSize": [9, 16], "levels": []}]})", "at least one level node"},
        {R"({"chunks": [{"name": "a", "pictureSize": [9, 16], "levels": [{"position": [4.2, 0], "radius": 0.5}]}]})",
         "inside its chunk's picture"},
        {R"({"chunks": [{"name": "a", "pictureSize": [9, 16], "levels": [{"position": [0, 0], "radius": 0.5},
            {"position": [0, 0.8], "radius": 0.5}]}]})",
         "overlaps level node 0"},
    };
    for (const Case& c : cases) {
        try {
            (void)MapContent::Read(Engine::ContentNode::Parse("map/map.json", c.json));
            ADD_FAILURE() << c.problem;
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}
