#pragma once

namespace Velmora::BlockGame {

// What placements and lines are worth.
struct ScoreData {
    int scorePerBlock = 1;
    int scorePerLine = 100;
    int scorePerMapClear = 500;
    int scoreRequiredForReward = 100;

    int ScorePerBlock() const { return scorePerBlock; }
    int ScorePerLine() const { return scorePerLine; }
    int ScorePerMapClear() const { return scorePerMapClear; }
    int ScoreRequiredForReward() const { return scoreRequiredForReward; }
};

}  // namespace Velmora::BlockGame
