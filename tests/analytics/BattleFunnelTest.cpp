#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analytics/client/Quennel.h"
#include "analytics/game/QuennelInitializer.h"
#include "battle/manager/PravikGameManager.h"
#include "battle/waves/WaveManager.h"
#include "tests/analytics/AnalyticsTestSupport.h"
#include "tests/scenes/GameSceneWorld.h"

namespace Stonewake::Testing {
namespace {

using namespace ::Velmora::BlockGame;
using ::Velmora::Battle::PravikGameManager;

constexpr int FirstBattleLevel = 6;

PravikGameManager& Battle() { return *PravikGameManager::Instance(); }

// The real game scene over a loopback analytics service: the boot starts analytics when its
// consent flow ends (the country lookup is refused there), and what the client queued is sent
// and read back from the service as "content outcome" pairs, in order. Analytics starts once per
// process, so each test needs a process of its own, as ctest runs them.
class FunnelWorld {
public:
    FunnelWorld() {
        for (int frame = 0; frame < 2000 && !Stonewake::QuennelInitializer::IsInitialized(); ++frame) {
            world.player.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!Stonewake::QuennelInitializer::IsInitialized()) throw std::runtime_error("analytics never started");
        world.SkipStartAnimation();
    }

    std::vector<std::string> SentFunnel() {
        ::Velmora::Quennel& client = ::Velmora::Quennel::Singleton::instance();
        while (client.QueueLength() > 0) {
            std::atomic<bool> done{false};
            std::thread sender([&] {
                client.TimerExpired();
                done = true;
            });
            while (!done.load()) {
                world.player.StepFrames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            sender.join();
        }
        std::vector<std::string> funnel;
        const std::regex event(R"re("content":"([^"]+)","outcome":"(\w+)")re");
        for (const auto& request : service.Requests()) {
            EXPECT_TRUE(request.checksumValid);
            for (auto it = std::sregex_iterator(request.body.begin(), request.body.end(), event); it != std::sregex_iterator(); ++it) {
                funnel.push_back((*it)[1].str() + " " + (*it)[2].str());
            }
        }
        return funnel;
    }

    AnalyticsServer service;
    // The service is set before the boot's consent flow ends and starts analytics.
    GameSceneWorld world{{GameMode::Adventure, FirstBattleLevel}, 7, STONEWAKE_CONTENT_DIR,
                         {Engine::ScreenInfo::DefaultWidth, Engine::ScreenInfo::DefaultHeight}, [this] { service.Configure(); }};
};

// The real game scene's battle, played headless: every wave but the last is reported by the
// wave manager as it is cleared, and the battle's end by the sender itself. The last wave of a
// won battle carries the next battle's numbers (the battle manager advanced the progression
// before the sender heard of the win).
TEST(BattleFunnel, AWonBattleReportsEachWaveInOrderAndTheLastWithTheNextBattle) {
    FunnelWorld funnelWorld;
    GameSceneWorld& world = funnelWorld.world;
    const int waves = Battle().waveManager->TotalWaves();
    ASSERT_GE(waves, 2);
    int nextCell = 0;
    for (int wave = 0; wave < waves && !LevelController::IsWin(); ++wave) {
        // Three single blocks that complete no line send the next wave; the hero shoots it down.
        for (int move = 0; move < 3; ++move) {
            if (move == 0 || LevelDockBehavior::CurrentElementsAmount() == 0) {
                GameSceneWorld::Deal({GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"}), GameSceneWorld::Figure({"#"})});
            }
            int slot = 0;
            while (slot < 3 && !GameSceneWorld::Slot(slot).IsActive()) ++slot;
            const int cell = nextCell++;
            world.DragAndDrop(slot, {cell % 7, cell / 7});
            world.player.StepSeconds(0.2);
        }
        world.player.StepSeconds(6.0);
    }
    world.player.StepSeconds(1.0);
    ASSERT_TRUE(LevelController::IsWin());

    std::vector<std::string> expected;
    for (int wave = 1; wave < waves; ++wave) expected.push_back("1-1-" + std::to_string(wave) + " Win");
    expected.push_back("1-2-" + std::to_string(waves) + " Win");
    EXPECT_EQ(funnelWorld.SentFunnel(), expected);
}

TEST(BattleFunnel, ALostBattleReportsTheWaveItWasLostOn) {
    FunnelWorld funnelWorld;
    Battle().warrior->TakeDamage(1e6f);
    funnelWorld.world.player.StepSeconds(1.0);
    ASSERT_FALSE(LevelController::IsWin());
    EXPECT_EQ(funnelWorld.SentFunnel(), std::vector<std::string>{"1-1-1 Loss"});
}

}  // namespace
}  // namespace Stonewake::Testing
