#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/content/ContentLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "puzzle/map/MapContent.h"
#include "puzzle/map/MapController.h"
#include "puzzle/map/MapControllerBehavior.h"
#include "scenes/menu/MenuMapBuilder.h"

// Counts heap allocations of this binary, so the figure shows whether streaming allocates.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replaced pair is malloc and free by design; GCC cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

using namespace Velmora::BlockGame::Map;

// A map frame while the player flings up and down across chunk boundaries of the shipped map
// (infinite, so the fling never meets a band): one drag frame or one inertia step per iteration.
void BM_MapFlingFrame(benchmark::State& state) {
    Engine::ContentLoader loader(STONEWAKE_CONTENT_DIR);
    MapData data = MapContent::Read(loader.Load(MapContent::File));
    data.infiniteMap = true;
    MapController map;
    map.Init(data, 0, 10.0f, 9.0f / 16.0f);
    map.Show(200);
    float pointer = 0.5f;
    int frame = 0;
    long before = 0;
    for (auto _ : state) {
        const int phase = frame % 120;
        MapPointerFrame input{pointer, {100.0f, 100.0f}, phase == 0, phase == 40};
        if (phase < 40) pointer += (frame / 120) % 2 ? -0.03f : 0.03f;
        if (frame == 240) before = allocations.load();
        map.Update(input, 1.0f / 60.0f);
        ++frame;
        benchmark::DoNotOptimize(map.LowestLoadedChunk().Position);
    }
    state.counters["allocs_per_frame"] =
        frame > 240 ? static_cast<double>(allocations.load() - before) / (frame - 240) : 0.0;
    state.counters["chunks"] = static_cast<double>(map.LoadedChunks().size());
}
BENCHMARK(BM_MapFlingFrame);

// The map as the menu builds it (pointer component, controller, pooled chunk copies with their
// nodes), alone in a scene with its camera, on the null render device at 60 frames a second.
struct MapViewBench {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Runtime> runtime;
    MapControllerBehavior* map = nullptr;

    MapViewBench() {
        Engine::RuntimeOptions options;
        options.clock = clock;
        options.persistentDataPath = std::filesystem::temp_directory_path() / "stonewake-bench-map";
        options.contentPath = STONEWAKE_CONTENT_DIR;
        runtime = std::make_unique<Engine::Runtime>(options);
        Engine::RenderSystem::Install(*runtime, std::make_shared<Engine::NullRenderDevice>());
        runtime->GetSceneManager().RegisterScene("Map", [this](Engine::Scene&) {
            Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>().orthographicSize = 5.0f;
            Engine::Object& root = Engine::Object::Create("Menu");
            Engine::ContentLoader content(STONEWAKE_CONTENT_DIR);
            Stonewake::Scenes::BuildMenuMap(content, root);
            map = root.GetComponent<MapControllerBehavior>();
            // Infinite, so the fling never meets a band.
            map->mapData.infiniteMap = true;
        });
        runtime->Boot("Map");
        map->Init(0);
        map->Show(200);
        Step();
    }
    void Step() {
        clock->Advance(1.0 / 60.0);
        runtime->Step();
    }
};

// One frame of the engine and the map while the player flings the map up and down across chunk
// boundaries: a drag frame or an inertia frame, streaming chunk copies in and out of their pools.
void BM_MapViewFlingFrame(benchmark::State& state) {
    MapViewBench bench;
    Engine::Input& input = bench.runtime->GetInput();
    Engine::Vector2 pointer{60.0f, 480.0f};
    int frame = 0;
    long before = 0;
    for (auto _ : state) {
        const int phase = frame % 120;
        if (phase <= 40) pointer.y += (frame / 120) % 2 ? -24.0f : 24.0f;
        input.FeedPointerPosition(pointer);
        if (phase == 0) input.FeedButton(true);
        if (phase == 40) input.FeedButton(false);
        if (frame == 480) before = allocations.load();
        bench.Step();
        ++frame;
    }
    state.counters["allocs_per_frame"] =
        frame > 480 ? static_cast<double>(allocations.load() - before) / (frame - 480) : 0.0;
    state.counters["chunk_copies"] = static_cast<double>(bench.map->PooledCopyCount());
}
BENCHMARK(BM_MapViewFlingFrame);

// The same map shown and left alone: the engine's own per-frame cost and allocations, the
// baseline of the fling figure.
void BM_MapViewIdleFrame(benchmark::State& state) {
    MapViewBench bench;
    for (int frame = 0; frame < 120; ++frame) bench.Step();
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        bench.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations.load() - before) / frames : 0.0;
}
BENCHMARK(BM_MapViewIdleFrame);

}  // namespace
