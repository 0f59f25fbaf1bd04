#include <gtest/gtest.h>

#include "analytics/funnel/LevelFunnelEventSender.h"
#include "engine/core/Object.h"
#include "engine/scenes/SceneManager.h"
#include "puzzle/game/GameplayEvents.h"
#include "tests/analytics/AnalyticsTestSupport.h"

namespace Stonewake::Testing {
namespace {

// Waves of 20 s and 35.9 s and a third of 5.5 s that is lost: the funnel numbers waves from 1 and truncates
// their seconds.
TEST(LevelFunnelEventSender, ReportsEachWaveWithItsWholeSeconds) {
    Velmora::Core::Testing::FoundationPlayer player;
    Velmora::Quennel& client = Velmora::Quennel::Singleton::instance();
    client.Setup(Staging(), "user-1", "session-1");
    Velmora::LevelFunnelEventSender* sender = nullptr;
    player.AddScene("Battle", [&](Engine::Scene&) { sender = &Engine::Object::Create("Funnel").AddComponent<Velmora::LevelFunnelEventSender>(); });
    player.Scenes().LoadSceneNow("Battle");
    player.StepFrames(1);
    ASSERT_NE(sender, nullptr);
    player.StepSeconds(20.0);
    sender->ReportLevelFunnelEvent(true);
    player.StepSeconds(35.9);
    sender->ReportLevelFunnelEvent(true);
    player.StepSeconds(5.5);
    Velmora::BlockGame::Velmora::GameplayEvents::OnGameFailed.Raise();

    std::vector<std::string> sent;
    for (const auto& event : client.TakePackage(100)) sent.push_back(event.json);
    EXPECT_EQ(sent, (std::vector<std::string>{R"({"content":"1-1-1","outcome":"Win","property":"level","session_time":20})",
                                              R"({"content":"1-1-2","outcome":"Win","property":"level","session_time":35})",
                                              R"({"content":"1-1-3","outcome":"Loss","property":"level","session_time":5})"}));
}

}  // namespace
}  // namespace Stonewake::Testing
