#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessBenchRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/turn/LevelController.h"
#include "scenes/SceneRegistry.h"
#include "OfflineBoot.h"

namespace {

using Velmora::BlockGame::LevelController;

// The player's start on the null render device with an empty data folder (a first start), from
// making the engine to the first drawn frame of the menu, or of a level's board for --level 1.
// The first iteration of the process is the cold start; the art is drawn once per process.
struct ColdStart : HeadlessBenchRuntime {
    explicit ColdStart(Stonewake::Scenes::SceneOptions scenes) : HeadlessBenchRuntime("stonewake-bench-boot") {
        Stonewake::Scenes::RegisterScenes(*runtime, scenes);
        runtime->Boot(Stonewake::Scenes::FirstSceneName);
        // The consent flow's lookup and analytics stay on this machine (the lookup fails at once).
        Stonewake::Testing::KeepBootOffline();
    }
    bool Loaded(const char* name) const {
        const Engine::Scene* scene = runtime->GetSceneManager().GetSceneByName(name);
        return scene != nullptr && scene->IsLoaded();
    }
    // Steps until the condition holds, then draws one more frame; gives up after a minute of game time.
    template <class Condition>
    void StepUntil(Condition condition) {
        for (int frame = 0; frame < 3600 && !condition(); ++frame) Step();
        Step();
    }
    void Step() {
        clock->Advance(1.0 / 60.0);
        runtime->Step();
    }
};

void BM_ColdStartToTheFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        ColdStart start({});
        start.StepUntil([&] { return start.Loaded("Menu"); });
        benchmark::DoNotOptimize(start.runtime.get());
        state.PauseTiming();
        start.runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToTheFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ColdStartToTheFirstBoardFrameOfALevel(benchmark::State& state) {
    for (auto _ : state) {
        ColdStart start({0});
        start.StepUntil([&] { return start.Loaded("Game") && LevelController::Instance() != nullptr; });
        benchmark::DoNotOptimize(start.runtime.get());
        state.PauseTiming();
        start.runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToTheFirstBoardFrameOfALevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
