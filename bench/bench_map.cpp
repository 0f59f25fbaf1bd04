#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/content/ContentLoader.h"
#include "puzzle/map/MapContent.h"
#include "puzzle/map/MapController.h"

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

}  // namespace
