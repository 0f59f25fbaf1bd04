#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "shell/audio/AudioSave.h"
#include "shell/haptics/HapticSave.h"
#include "shell/save/DefaultSaveWrapper.h"
#include "shell/save/GlobalSaveStream.h"
#include "shell/save/SaveController.h"

namespace {

using namespace Velmora::BlockGame;

// Records shaped like the game's skin and score entries.
struct SkinRecord final : ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.SkinSave";
    bool IsUnlocked = true;
    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("IsUnlocked", IsUnlocked);
    }
};
struct ScoreRecord final : ISaveObject {
    static constexpr std::string_view TypeFullName = "Velmora.BlockGame.Score.Save";
    int HighScore = 12840;
    bool IsHighScoreReached = true;
    std::vector<int> selectedSkins{0, 3, 1, 2};
    void Flush() override {}
    template <class V>
    void VisitFields(V& v) {
        v("HighScore", HighScore);
        v("IsHighScoreReached", IsHighScoreReached);
        v("selectedSkins", selectedSkins);
    }
};

// Keeps the last snapshot handed to the writer instead of writing it.
class CapturingWrapper final : public BaseSaveWrapper {
public:
    GlobalSave Load(const std::string&) override { return GlobalSave(); }
    void Save(const GlobalSaveSnapshot& snapshot, const std::string&) override {
        std::lock_guard lock(mutex);
        last = snapshot;
    }
    void Delete(const std::string&) override {}
    bool UseThreads() const override { return true; }
    GlobalSaveSnapshot Last() {
        std::lock_guard lock(mutex);
        return last;
    }

private:
    std::mutex mutex;
    GlobalSaveSnapshot last;
};

// A headless engine whose store holds 20 entries: audio, haptic, a score and 17 skins.
struct SaveWorld {
    SaveWorld() {
        // Every save logs a line; the console would time the terminal instead of the save.
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::RuntimeOptions options;
        options.clock = std::make_shared<Engine::ManualClock>();
        options.persistentDataPath = std::filesystem::temp_directory_path() / "stonewake-bench-save";
        options.contentPath = STONEWAKE_CONTENT_DIR;
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->GetSceneManager().RegisterScene("Bench", [](Engine::Scene&) {});
        runtime->Boot("Bench");
        SaveController::SetActiveWrapper(wrapper);
        SaveController::Init(0.0f, true);
        SaveController::GetSaveObject<AudioSave>("audio");
        SaveController::GetSaveObject<HapticSave>("haptic");
        SaveController::GetSaveObject<ScoreRecord>("score");
        for (int skin = 0; skin < 17; ++skin) SaveController::GetSaveObject<SkinRecord>("skin_" + std::to_string(skin));
    }
    ~SaveWorld() {
        runtime.reset();
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / "stonewake-bench-save");
    }
    // The snapshot a save of this store hands to the writer.
    GlobalSaveSnapshot Snapshot() {
        SaveController::Save(true);
        if (!SaveController::WaitForPendingWrites(std::chrono::seconds(10))) throw std::runtime_error("the save writer hangs");
        return wrapper->Last();
    }

    std::shared_ptr<CapturingWrapper> wrapper = std::make_shared<CapturingWrapper>();
    std::unique_ptr<Engine::Runtime> runtime;
};

// The main thread's share of a save: every record flushed to JSON, the snapshot taken and
// handed to the writer.
void BM_SaveMainThread(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) {
        SaveController::Save(true);
        state.PauseTiming();
        if (!SaveController::WaitForPendingWrites(std::chrono::seconds(10))) state.SkipWithError("the save writer hangs");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveMainThread)->Unit(benchmark::kMicrosecond);

// The writer's share: encoding the snapshot as MS-NRBF ...
void BM_SaveWorkerEncode(benchmark::State& state) {
    SaveWorld world;
    const GlobalSaveSnapshot snapshot = world.Snapshot();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeGlobalSave(snapshot));
}
BENCHMARK(BM_SaveWorkerEncode)->Unit(benchmark::kMicrosecond);

// ... and encoding plus the durable write (temporary file, flushed to disk, renamed over "save").
void BM_SaveWorkerEncodeAndWrite(benchmark::State& state) {
    SaveWorld world;
    const GlobalSaveSnapshot snapshot = world.Snapshot();
    DefaultSaveWrapper disk(Engine::Application::PersistentDataPath());
    for (auto _ : state) disk.Save(snapshot, SaveController::SAVE_FILE_NAME);
}
BENCHMARK(BM_SaveWorkerEncodeAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
