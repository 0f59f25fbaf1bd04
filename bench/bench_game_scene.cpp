#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <new>

#include "HeadlessBenchRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/screen/Screen.h"
#include "puzzle/board/LevelRepresentation.h"
#include "puzzle/dock/LevelDockBehavior.h"
#include "puzzle/drag/FloatingFigureBehavior.h"
#include "puzzle/drag/PreviewParticleBehavior.h"
#include "puzzle/turn/LevelController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/boot/BootScene.h"

namespace {

// Heap allocations made by this thread; other threads (pool timers, writers) are not the frame's.
thread_local std::size_t allocations = 0;

void* CountedAllocation(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* CountedAlignedAllocation(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every operator new of this benchmark program counts, so a frame's allocations can be reported.
void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return CountedAlignedAllocation(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return CountedAlignedAllocation(size, alignment); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

using namespace Velmora::BlockGame;

// Reports the heap allocations made by the measured frames, per frame.
class FrameAllocations {
public:
    explicit FrameAllocations(benchmark::State& state_) : state(state_), start(allocations) {}
    ~FrameAllocations() {
        const double made = static_cast<double>(allocations - start);
        state.counters["allocs_per_frame"] = state.iterations() > 0 ? made / static_cast<double>(state.iterations()) : 0.0;
    }
    FrameAllocations(const FrameAllocations&) = delete;
    FrameAllocations& operator=(const FrameAllocations&) = delete;

private:
    benchmark::State& state;
    std::size_t start;
};

// The real "Game" scene booted headless on the null render device, stepped at 60 frames a second.
struct GameBench : HeadlessBenchRuntime {
    GameBench() : HeadlessBenchRuntime("stonewake-bench-game") {
        Stonewake::Scenes::RegisterScenes(*runtime);
        // The boot states end in the menu; this measures the game alone.
        runtime->GetSceneManager().RegisterScene("Menu", [](Engine::Scene&) {});
        runtime->Boot(Stonewake::Scenes::FirstSceneName);
        Engine::Random::InitState(3);
        runtime->GetSceneManager().LoadScene(Stonewake::Scenes::GameSceneName);
        Step(2);
        while (LevelController::IsAnimationPlaying()) Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(1.0 / 60.0);
            runtime->Step();
        }
    }
};

// Every cell but a gap in the bottom row's middle and a few above it, so the dragged bar
// previews a full row and a full column.
void FillNearlyFull() {
    LevelRepresentation& board = *LevelController::LevelRepresentation();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (x == 3 && y <= 1) continue;
            if ((x + y) % 7 == 0 && y > 2) continue;
            const auto colour = static_cast<ElementSpriteType>((x * 3 + y) % 7);
            board.Cell(x, y)->PlaceElement(LevelController::GetElementSprite(colour), nullptr, colour);
        }
    }
}

void BM_GameFrameDraggingOverANearlyFullBoard(benchmark::State& state) {
    GameBench bench;
    FillNearlyFull();
    LevelDockBehavior& dock = *LevelController::Instance()->dockBehavior;
    std::vector<PointData> points{PointData(true), PointData(true)};
    dock.SpawnFigures({std::make_shared<LevelFigure>(Engine::Vector2Int{1, 2}, std::move(points), 2)});
    bench.Step(30);

    // Pick the figure and carry its anchor square over the gap.
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Vector2 slot = camera.WorldToScreenPoint(dock.Elements().front()->GetTransform().Position()).XY();
    Engine::Input& input = bench.runtime->GetInput();
    input.FeedPointerPosition(slot);
    input.FeedButton(true);
    bench.Step(1);
    FloatingFigureBehavior& dragged = *FloatingFigureBehavior::Instance();
    const Engine::Vector3 gap = LevelController::LevelRepresentation()->GridToWorldPosition({3, 0});
    Engine::Vector2 pointer = slot;
    const LevelFigureVisuals& visuals = dragged.FigureVisuals();
    const float anchorRise = visuals.ElementSize() / 2.0f - visuals.FigureBounds().extents.y;
    for (int i = 0; i < 40; ++i) {
        // Steer the pointer until the figure heads for the gap with its anchor square, then let it settle.
        const Engine::Vector2 heading = dragged.CalculateTargetPosition();
        pointer += (Engine::Vector2{gap.x, gap.y} - Engine::Vector2{heading.x, heading.y + anchorRise}) * camera.PixelsPerUnit() * 0.7f;
        input.FeedPointerPosition(pointer);
        bench.Step(1);
    }
    bench.Step(90);
    if (dragged.SnapGridPosition() != Engine::Vector2Int{3, 0}) {
        state.SkipWithError("the dragged figure never snapped over the gap");
        return;
    }
    const PreviewParticleBehavior& preview = *LevelController::Instance()->previewParticle;
    state.counters["highlights"] = preview.ActiveHighlightCount();

    // The finger trembles a pixel either way, as a held finger does, keeping the snap.
    float tremble = 1.0f;
    {
        const FrameAllocations counted(state);
        for (auto _ : state) {
            tremble = -tremble;
            input.FeedPointerPosition(pointer + Engine::Vector2{tremble, 0.0f});
            bench.Step(1);
        }
    }
    state.counters["particles"] = preview.PreviewParticle()->ParticleCount();
    state.counters["draw_commands"] = static_cast<double>(bench.render->LastFrame().Size());
}
BENCHMARK(BM_GameFrameDraggingOverANearlyFullBoard)->Unit(benchmark::kMicrosecond);

// The board at rest after the level's start: nothing held, the battle running beside it.
void BM_GameFrameIdle(benchmark::State& state) {
    GameBench bench;
    bench.Step(120);
    const FrameAllocations counted(state);
    for (auto _ : state) bench.Step(1);
}
BENCHMARK(BM_GameFrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
