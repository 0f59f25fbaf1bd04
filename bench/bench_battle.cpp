/*
 * Times one frame of the battle scene under a steady load. Booting the scene runs a callback that
 * builds the services, the camera and the strip; the benchmark then adds enemies, projectiles and
 * trails and lets them run for a few frames. Before each measured frame the load is topped up with
 * the timer paused, so the reported time is that of Step(1).
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/content/BattleContent.h"
#include "battle/progression/ProgressionService.h"
#include "battle/stats/StatsService.h"
#include "battle/wallet/WalletService.h"
#include "HeadlessBenchRuntime.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/game/GameplayEvents.h"
#include "scenes/battle/BattleSceneBuilder.h"
#include "shell/save/SaveController.h"

namespace {

using namespace Velmora;
using namespace Velmora::Battle;

constexpr int Enemies = 30;
constexpr int Projectiles = 50;

// The battle strip of the shipped content, built headless on the null render device and stepped
// at 60 frames a second, kept at 30 standing enemies, 50 flying projectiles and a set of
// line-clear trails.
struct BattleBench : HeadlessBenchRuntime {
    // Build fills both members from the scene callback. As members they are already constructed
    // when the constructor body registers that callback and boots.
    BattleContent content;
    Stonewake::Scenes::BattleScene scene;

    BattleBench() : HeadlessBenchRuntime("stonewake-bench-battle") {
        runtime->GetSceneManager().RegisterScene("Battle", [this](Engine::Scene&) { Build(); });
        runtime->Boot("Battle");
        // Seeded after the boot, so random numbers drawn while booting do not shift the sequence
        // that the later frames start from.
        Engine::Random::InitState(3);
        Step(2);
    }

    void Build() {
        BlockGame::SaveController::Init(0.0f, true);
        Engine::ContentLoader loader;
        content = BattleContent::Load(loader);
        Engine::Object& services = Engine::Object::Create("Services");
        // The object stays inactive until its components have their level database and progression
        // data. Activating it earlier would expose services without their data; Init follows once
        // all three are there.
        services.SetActive(false);
        auto& stats = services.AddComponent<Stats::StatsService>();
        stats.levelDatabase = content.levelDatabase;
        services.AddComponent<LocalWallet::WalletService>();
        services.AddComponent<Progression::ProgressionService>().Progression = content.progression;
        services.SetActive(true);
        stats.Init();
        Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.6f, -10.0f});
        cameraObject.AddComponent<Engine::Camera>().orthographicSize = 9.5f;
        Engine::Object& templates = Engine::Object::Create("[TEMPLATES]");
        templates.SetActive(false);
        Engine::ContentLoader layoutLoader;
        scene = Stonewake::Scenes::BuildBattle(layoutLoader.Load("battle/layout.json"), content, templates.GetTransform(), {});
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The manual clock moves only when told to, so a frame is a sixtieth of a second of
            // game time however long it takes to compute. It advances first so that the step sees
            // the new time.
            clock->Advance(1.0 / 60.0);
            runtime->Step();
        }
    }

    // Standing enemies that do not die, spread along the strip.
    void PlaceEnemies() {
        // One call per wanted enemy. The loop below handles whatever number the waves really
        // produced, and the "enemies" counter reports it.
        for (int i = 0; i < Enemies; ++i) scene.waves->SpawnNextWave();
        int index = 0;
        for (const auto& enemy : scene.waves->Enemies()) {
            enemy->moveSpeed = 0.0f;
            enemy->Init({1e9f, 1.0f, 0.0f}, 1.0f);
            // Steps of 0.19 from -1.5 put the thirtieth enemy at x = 4.01.
            enemy->GetTransform().SetPosition({-1.5f + 0.19f * static_cast<float>(index++), 5.35f, 0.0f});
        }
    }

    int LiveProjectiles() const { return static_cast<int>(runtime->GetSceneManager().FindObjectsOfType<Attack>(false).size()); }

    void TopUpProjectiles() {
        AttackManager& attacks = *scene.hero->attackManager;
        const Attack* original = scene.hero->CurrentLevelItem()->LevelUpgradeData->attackTemplate.Get();
        // Counts attempts, not successes: a null attack still moves the loop on, so it cannot
        // spin, and the next call tries again for what is lacking. With 47 alive it runs for 47,
        // 48 and 49, and the one made at 48 is raised.
        for (int live = LiveProjectiles(); live < Projectiles; ++live) {
            Attack* attack = attacks.CreateAttack(original, scene.hero->Stats());
            // Half fly over the enemies' heads to the strip's end, half hit them.
            if (attack != nullptr && live % 2 == 0) attack->GetTransform().SetPosition(attack->GetTransform().Position() + Engine::Vector3{0.0f, 0.8f, 0.0f});
        }
    }

    // Hands the trails a made-up turn that cleared four rows, at heights -3 to 0. Each row has 3 +
    // 3 + 2 = 8 elements, 32 in all, without a puzzle board having to exist.
    void ClearLines() {
        BlockGame::Velmora::GameplayEvents::TurnData turn;
        std::vector<BlockGame::Velmora::GameplayEvents::TurnData::LineClearData> lines;
        for (int row = 0; row < 4; ++row) {
            BlockGame::ElementColorCounts colors;
            colors.Add(BlockGame::ElementSpriteType::Red, 3);
            colors.Add(BlockGame::ElementSpriteType::Green, 3);
            colors.Add(BlockGame::ElementSpriteType::Yellow, 2);
            lines.push_back({colors, {0.0f, -3.0f + static_cast<float>(row), 0.0f}});
        }
        turn.ClearLineData = lines;
        scene.trails->OnTurnEnded(turn);
    }
};

void BM_BattleFrameWith30EnemiesAnd50Projectiles(benchmark::State& state) {
    BattleBench bench;
    bench.PlaceEnemies();
    bench.TopUpProjectiles();
    bench.ClearLines();
    // A third of a second of untimed game time, so that measuring starts with projectiles and
    // trails under way.
    bench.Step(20);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.TopUpProjectiles();
        // The count starts at 1, so trails are first renewed before the 40th measured frame and
        // then every 40 frames, two thirds of a second of game time.
        if (++frame % 40 == 0) bench.ClearLines();
        state.ResumeTiming();
        bench.Step(1);
    }
    // The counters are read after the last frame, without another top-up, so the projectile count
    // can be below 50.
    state.counters["enemies"] = static_cast<double>(bench.scene.waves->Enemies().size());
    state.counters["projectiles"] = bench.LiveProjectiles();
    state.counters["trails"] = static_cast<double>(bench.runtime->GetSceneManager().FindObjectsOfType<Engine::TrailRenderer>(false).size());
    state.counters["draw_commands"] = static_cast<double>(bench.render->LastFrame().Size());
}
BENCHMARK(BM_BattleFrameWith30EnemiesAnd50Projectiles)->Unit(benchmark::kMicrosecond);

}  // namespace
