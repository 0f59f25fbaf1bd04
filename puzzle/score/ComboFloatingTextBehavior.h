#pragma once

#include <string>

#include "engine/events/Event.h"
#include "puzzle/score/FloatingTextMotion.h"

namespace Velmora::BlockGame {

// A combo text: shown once, kept inside 96 % of the main camera's view width, and destroyed when
// its motion has finished (raising Completed first).
class ComboFloatingTextBehavior : public FloatingTextMotion {
public:
    Engine::Event<> Completed;

    void Activate(const std::string& text, Engine::Color color);
    void RepositionText();
    void OnDestroy() override;

private:
    void TryFinish();

    bool isActive = false;
};

}  // namespace Velmora::BlockGame
