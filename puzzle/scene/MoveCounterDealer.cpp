#include "puzzle/scene/MoveCounterDealer.h"

#include "puzzle/dock/LevelDockBehavior.h"

namespace Velmora::BlockGame {

void MoveCounterDealer::OnEnable() { Velmora::GameplayEvents::OnTurnEnded.Subscribe(this, &MoveCounterDealer::OnTurnEnded); }

void MoveCounterDealer::OnDisable() { Velmora::GameplayEvents::OnTurnEnded.Unsubscribe(this, &MoveCounterDealer::OnTurnEnded); }

void MoveCounterDealer::OnTurnEnded(const Velmora::GameplayEvents::TurnData& /*turn*/) {
    if (++moves < MovesPerDeal) return;
    moves = 0;
    if (LevelDockBehavior* deck = dock.Get()) deck->ResetFigures();
}

}  // namespace Velmora::BlockGame
