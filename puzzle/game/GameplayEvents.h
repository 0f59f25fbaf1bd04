#pragma once

#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "puzzle/game/ElementColorCounts.h"
#include "puzzle/game/IWinCondition.h"

// The hub sits in a nested namespace named Velmora; inside Velmora::BlockGame, name the
// foundation's types as ::Velmora::... (or unqualified) wherever this header is seen.
namespace Velmora::BlockGame::Velmora {

// The game's event hub. Raised on the main thread, delivered synchronously; it lives for the
// whole process, so a subscription stays until its owner removes it or its owner is destroyed.
class GameplayEvents {
public:
    // One turn's result.
    struct TurnData {
        // One cleared line: its cells per colour and the world position of its centre (z = 0).
        struct LineClearData {
            ElementColorCounts ClearedColors;
            Engine::Vector3 CenterPosition;
        };

        // Full rows plus full columns cleared by the placement.
        int NumberOfLinesCleared = 0;
        // Cleared cells per colour over all lines; a cell in a full row and a full column counts
        // twice. Absent (not empty) when no line was cleared.
        std::optional<ElementColorCounts> LineClearedColors;
        // Rows first (y ascending), then columns (x ascending). Absent when no line was cleared.
        std::optional<std::vector<LineClearData>> ClearLineData;
    };

    GameplayEvents() = delete;

    static inline Engine::Event<> OnGameStarted;
    static inline Engine::Event<const TurnData&> OnTurnEnded;
    static inline Engine::Event<> OnDeckGenerated;
    static inline Engine::Event<> OnPlayerDied;
    static inline Engine::Event<IWinCondition*> OnGameWon;
    static inline Engine::Event<> OnGameFailed;
    static inline Engine::Event<> OnWaveCleared;
};

}  // namespace Velmora::BlockGame::Velmora
