#pragma once

#include "puzzle/game/GameMode.h"

namespace Velmora::BlockGame {

// The mode and level index of the next game, held in memory only. The menu, the end windows and
// the developer panel set it before loading the "Game" scene, which reads it when it starts.
class ActiveSession {
public:
    constexpr ActiveSession() = default;
    constexpr ActiveSession(BlockGame::GameMode mode, int levelIndex_) : gameMode(mode), levelIndex(levelIndex_) {}

    constexpr BlockGame::GameMode GameMode() const { return gameMode; }
    // 0-based index into the adventure levels; 0 for the classic game.
    constexpr int LevelIndex() const { return levelIndex; }

    // The current record; the default session (Classic, 0) until one is set.
    static const ActiveSession& Current();
    static void SetSession(const ActiveSession& session);

private:
    BlockGame::GameMode gameMode = BlockGame::GameMode::Classic;
    int levelIndex = 0;
};

}  // namespace Velmora::BlockGame
