#pragma once

#include <string>

namespace Velmora::BlockGame {

// The figures of a lost battle's window, guarded so that no wave count can divide by zero or go
// below zero, with the percentage in the culture-free "0.00" form ("40.00%").
struct LostBattleCompletion {
    int wavesReached = 0;
    float ratio = 0.0f;
    std::string percentText;

    static LostBattleCompletion From(int currentWave, int totalWaves);
};

// "World {0}" for a 0-based level index.
std::string WorldText(int levelIndex);

}  // namespace Velmora::BlockGame
