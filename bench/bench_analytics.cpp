/*
 * Times three parts of the analytics client: queueing an event, turning a backlog into packages,
 * and handling a processed reply. Each benchmark builds its own world, which boots a runtime on an
 * empty scene and sets up a client, and then calls that client directly. Events enter through
 * Queue and leave through TakePackage, so the benchmarks have to empty the queue themselves or it
 * would grow with the iteration count.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/client/Quennel.h"
#include "analytics/client/QuennelPackageBody.h"
#include "analytics/environments/QuennelSettings.h"
#include "analytics/events/CustomGlobalParameters.h"
#include "analytics/logging/QuennelLogger.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/ManualClock.h"

namespace {

constexpr int EventCount = 10000;

// A client set up but not started (no timer, no network), with its log lines switched off.
struct AnalyticsBenchWorld {
    // Declared before the client, so the client is destroyed first, while the runtime still
    // exists.
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Velmora::Quennel> client;

    AnalyticsBenchWorld() {
        Engine::RuntimeOptions options;
        options.clock = std::make_shared<Engine::ManualClock>();
        options.persistentDataPath = "/tmp/stonewake-bench-analytics";
        options.contentPath = STONEWAKE_CONTENT_DIR;
        // Cleared before the runtime and the client are made, so neither starts on files left by
        // an earlier run.
        std::filesystem::remove_all(options.persistentDataPath);
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->GetSceneManager().RegisterScene("Bench", [](Engine::Scene&) {});
        runtime->Boot("Bench");
        Velmora::QuennelSettings settings;
        // The .invalid top-level domain is reserved and never resolves, so a request sent there
        // would reach no host.
        settings.ServiceDomain = "analytics.bench.invalid";
        Velmora::QuennelSettings::Override(settings);
        Velmora::QuennelLogger::UseEngineLog = false;
        client = std::make_unique<Velmora::Quennel>(options.persistentDataPath);
        client->Logger().LogInfo = false;
        client->Logger().LogWarnings = false;
        auto parameters = std::make_shared<Velmora::QuennelEvents::CustomGlobalParameters>();
        parameters->AbTestGroup = "Control";
        parameters->GameName = "Stonewake";
        client->SetCustomGlobalParameters(parameters);
        client->Setup(Velmora::EnvironmentProperties{"00000000-0000-0000-0000-000000000001", "00000000-0000-0000-0000-000000000002", "staging"},
                      "user-1", "6f1c2a8e-3b1d-4e57-9a0b-3c5d7e9f1a2b");
    }
    void Drain() {
        // Ends on the first empty package, so the queue is emptied whatever size the packages come
        // in.
        while (!client->TakePackage(EventCount).empty()) {
        }
    }
};

const std::string FunnelJson = R"({"content":"1-2-3","outcome":"Win","property":"level","session_time":35})";

// The caller's cost of one event: stamping, serialising the globals and the locked append.
void BM_QueueEvent(benchmark::State& state) {
    AnalyticsBenchWorld world;
    int queued = 0;
    for (auto _ : state) {
        world.client->Queue("funnel", FunnelJson);
        // Bounds the queue at 10,000 events, with the emptying left out of the time. After 25,000
        // iterations it has been drained twice and still holds 5,000.
        if (++queued == EventCount) {
            state.PauseTiming();
            world.Drain();
            queued = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueEvent);

// 10,000 queued events taken as packages of 20 and each turned into its body and checksum.
void BM_PackageTenThousandEvents(benchmark::State& state) {
    AnalyticsBenchWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        // Gives 3,334 session and 6,666 funnel events with the same JSON, refilled outside the
        // timing because the loop below uses them up.
        for (int i = 0; i < EventCount; ++i) world.client->Queue(i % 3 == 0 ? "session" : "funnel", FunnelJson);
        state.ResumeTiming();
        int packages = 0;
        // The package is moved into Build, then assigned anew by the loop's step before empty()
        // reads it again.
        for (auto package = world.client->TakePackage(); !package.empty(); package = world.client->TakePackage()) {
            const std::string body = Velmora::QuennelPackageBody::Build(std::move(package), world.client->NowTicks(), std::nullopt);
            benchmark::DoNotOptimize(Velmora::QuennelPackageBody::Checksum("00000000-0000-0000-0000-000000000002", body));
            ++packages;
        }
        benchmark::DoNotOptimize(packages);
    }
    // Counts events, not packages, so the rate can be set beside that of BM_QueueEvent.
    state.SetItemsProcessed(state.iterations() * EventCount);
}
BENCHMARK(BM_PackageTenThousandEvents)->Unit(benchmark::kMillisecond);

// The main thread's share of one transmission: the server-content store handling the processed
// reply (a reply without contents, as the service usually answers).
void BM_MainThreadShareOfOneReply(benchmark::State& state) {
    AnalyticsBenchWorld world;
    const Velmora::ServerResponse response{"user-1", {}, {"funnel", "session"}};
    for (auto _ : state) world.client->ServerContents()->OnServerResponse(&response);
}
BENCHMARK(BM_MainThreadShareOfOneReply)->Unit(benchmark::kMicrosecond);

}  // namespace
