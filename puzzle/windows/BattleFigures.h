#pragma once

#include <functional>

namespace Velmora::BlockGame {

// What the end-of-level windows show of the battle that was fought beside the board.
struct BattleFigures {
    // 1-based wave in progress (or the last wave after a win); 0 before the first wave.
    int currentWave = 0;
    int totalWaves = 0;
    int coinsEarned = 0;
    bool upgradeAvailable = false;
};

// Reads the figures when a window is filled; authored with the scene.
using BattleFiguresSource = std::function<BattleFigures()>;

}  // namespace Velmora::BlockGame
