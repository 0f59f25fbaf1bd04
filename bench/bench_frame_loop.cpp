#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/events/Event.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "engine/tween/Tween.h"

namespace {

struct Counter : Engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// A headless runtime with one empty scene, stepped by hand.
struct BenchWorld {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Runtime> runtime;

    BenchWorld() {
        Engine::RuntimeOptions options;
        options.clock = clock;
        options.persistentDataPath = "/tmp/stonewake-bench";
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->GetSceneManager().RegisterScene("Bench", [](Engine::Scene&) {});
        runtime->Boot("Bench");
    }
    void Step() {
        clock->Advance(1.0 / 60.0);
        runtime->Step();
    }
};

void BM_FrameWithComponents(benchmark::State& state) {
    BenchWorld world;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i) Engine::Object::Create("c").AddComponent<Counter>();
    world.Step();
    for (auto _ : state) world.Step();
    // Whole frame cost divided by the components it dispatched to.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Unloading a scene of n objects, half of them children of the other half: the whole unload,
// from the request to the frame after which the scene is gone.
void BM_UnloadScene(benchmark::State& state) {
    BenchWorld world;
    const auto count = state.range(0);
    world.runtime->GetSceneManager().RegisterScene("Big", [count](Engine::Scene&) {
        for (int64_t i = 0; i < count / 2; ++i) {
            Engine::Object& parent = Engine::Object::Create("p");
            parent.AddComponent<Counter>();
            Engine::Object::Create("c", &parent.GetTransform()).AddComponent<Counter>();
        }
    });
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Scene& scene = world.runtime->GetSceneManager().LoadSceneNow("Big");
        world.Step();
        state.ResumeTiming();
        (void)world.runtime->GetSceneManager().UnloadSceneAsync(scene);
        world.Step();
    }
}
BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

void BM_EventRaiseTenSubscribers(benchmark::State& state) {
    Engine::Event<int> event;
    int sink = 0;
    int tags[10] = {};
    for (int& tag : tags) event.Subscribe(Engine::SubscriberKey::Of(&tag), [&sink](int v) { sink += v; });
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_EventRaiseTenSubscribers);

// 300 tweens that never finish during the run, so every frame steps all of them.
void BM_FrameWithTweens(benchmark::State& state) {
    BenchWorld world;
    float sink = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Engine::Tween::FromTo(0.0f, 1.0f, 1.0e6f, [&sink](float value) { sink += value; })
            .SetEasing(i % 2 == 0 ? Engine::Ease::Type::OutQuad : Engine::Ease::Type::InOutElastic);
    }
    world.Step();
    for (auto _ : state) {
        world.Step();
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_FrameWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
