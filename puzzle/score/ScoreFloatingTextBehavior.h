#pragma once

#include <string>

#include "puzzle/score/FloatingTextMotion.h"

namespace Velmora::BlockGame {

// A line-score text: destroyed once its motion has finished.
class ScoreFloatingTextBehavior : public FloatingTextMotion {
public:
    void Activate(const std::string& text, Engine::Color color);
};

}  // namespace Velmora::BlockGame
