#include "analytics/funnel/LevelFunnelEventSender.h"

#include <cstdint>

#include <fmt/format.h>

#include "analytics/game/QuennelEventFactory.h"
#include "battle/progression/GameProgressionData.h"
#include "battle/progression/ProgressionService.h"
#include "engine/time/Time.h"
#include "puzzle/game/GameplayEvents.h"

namespace Velmora {

using BlockGame::Velmora::GameplayEvents;

void LevelFunnelEventSender::Start() {
    savedData = Progression::ProgressionService::GetSavedProgressionData();
    ResetWaveTimer();
    GameplayEvents::OnGameWon.Subscribe(Engine::SubscriberKey::Of(this, 1), [this](BlockGame::IWinCondition*) { ReportLevelFunnelEvent(true); });
    GameplayEvents::OnGameFailed.Subscribe(Engine::SubscriberKey::Of(this, 2), [this] { ReportLevelFunnelEvent(false); });
    subscribed = true;
}

void LevelFunnelEventSender::OnDestroy() { Unsubscribe(); }

void LevelFunnelEventSender::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    GameplayEvents::OnGameWon.Unsubscribe(Engine::SubscriberKey::Of(this, 1));
    GameplayEvents::OnGameFailed.Unsubscribe(Engine::SubscriberKey::Of(this, 2));
}

void LevelFunnelEventSender::ResetWaveTimer() {
    startWaveTime = Engine::Time::RealtimeSinceStartupAsDouble();
    ++waveIndex;
}

void LevelFunnelEventSender::ReportLevelFunnelEvent(bool isVictory) {
    const double elapsed = Engine::Time::RealtimeSinceStartupAsDouble() - startWaveTime;
    const auto seconds = static_cast<std::int64_t>(elapsed > 0.0 ? elapsed : 0.0);
    const int chapter = savedData != nullptr ? savedData->MaxChapterIndex : 0;
    const int battle = savedData != nullptr ? savedData->MaxBattleIndex : 0;
    const std::string level = fmt::format("{}-{}-{}", chapter + 1, battle + 1, waveIndex + 1);
    Stonewake::QuennelEventFactory::ReportLevelFunnelEvent(level, isVictory ? "Win" : "Loss", seconds);
    ResetWaveTimer();
}

}  // namespace Velmora
