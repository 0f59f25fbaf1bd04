#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/game/GameplayEvents.h"

namespace Velmora::BlockGame {

class LevelDockBehavior;

// Deals a new dock after every third turn, as the battle does with its move counter: the puzzle
// never deals by itself after a level's first dock. The "Game" scene carries it until the
// battle, which also deals after each cleared wave, takes the dealing over. The deal happens
// inside the turn, so the drop's own dock check looks at the new figures. Main thread.
class MoveCounterDealer final : public Engine::Component {
public:
    static constexpr int MovesPerDeal = 3;

    // Authored with the scene.
    Engine::Ref<LevelDockBehavior> dock;

    void OnEnable() override;
    void OnDisable() override;
    void OnTurnEnded(const Velmora::GameplayEvents::TurnData& turn);

    int Moves() const { return moves; }

private:
    int moves = 0;
};

}  // namespace Velmora::BlockGame
