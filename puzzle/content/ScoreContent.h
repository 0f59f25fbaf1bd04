#pragma once

#include "engine/content/ContentNode.h"
#include "puzzle/score/ComboSettings.h"
#include "puzzle/score/ScoreData.h"

namespace Velmora::BlockGame {

// Reads the score values and the combo rules. At least two combo tiers are needed: without a
// tier, cleared lines never score.
class ScoreContent {
public:
    static ScoreData ReadScore(const Engine::ContentNode& file);
    static ComboSettings ReadCombo(const Engine::ContentNode& file);
};

}  // namespace Velmora::BlockGame
