#include "puzzle/score/ScoreFloatingTextBehavior.h"

#include "engine/core/Object.h"

namespace Velmora::BlockGame {

void ScoreFloatingTextBehavior::Activate(const std::string& text, Engine::Color color) {
    StartMotion(text, color, [this] { Engine::Object::Destroy(&GetObject()); });
}

}  // namespace Velmora::BlockGame
